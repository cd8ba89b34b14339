#pragma once
#include "core/fs/RenameNoReplace.h"
#include "core/listing/FileTable.h"
#include <functional>
#include <span>
#include <string>
#include <string_view>

// How a failed rename is answered: Yes tries the file again, No leaves it with its name,
// Cancel ends the pass.
enum class RetryAnswer { Yes, No, Cancel };

// What a pass asks of the person and tells the screen as it goes. A row is a position in
// the pass's ids, as the list shows them.
struct PassAsking {
    // The row's target base name: worked out when the row is first reached (again false)
    // and when a failure was answered Yes (again true). Any prompts are asked here.
    std::function<std::string(int row, bool again)> targetOf;
    // The row is in hand: a box about it comes next, and the person should see which file
    // it is about.
    std::function<void(int row)> showInHand;
    // The rename of the row failed; how to go on.
    std::function<RetryAnswer(int row, const RenameResult& failure)> askRetry;
    // After a failed ring, the row's file could not be given its name back: shownName is
    // the name it has now.
    std::function<void(int row, const std::string& shownName)> tellStranded;
    // The row's record took another name.
    std::function<void(int row)> nameChanged;
    // `done` rows are handled and the file shown as inHand is the one in hand; false once
    // Stop was pressed.
    std::function<bool(int done, std::string_view inHand)> progress;
};

// One Rename or Restore pass over the records whose ids are given, one per row in the
// order the rows are shown. Rows are reached from the top, and each row's target is worked
// out then. A row whose target is held by the listed file of a row still to come waits for
// that row and is tried again right after it (see RenameOrder); a ring of rows waiting for
// one another is renamed as a whole (CloseRing), and tried again whole on Yes. So the
// person is asked in row order, and a failure comes only where a name is held by something
// that does not move. Stop ends the pass after the file in hand, once the rows waiting for
// it are settled; Cancel ends it at once. The pass ends at a row whose id no record holds.
// The renames of a run of rows in one folder go through that folder opened once.
void RunRenamePass(FileTable& files, std::span<const int> ids, const PassAsking& asking);
