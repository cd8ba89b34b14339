#pragma once
#include "CaseGenerator.h"
#include "DialogControls.h"
#include "ScenarioContext.h"
#include "TreeLinks.h"
#include "TreeSnapshot.h"
#include "core/listing/FileRecord.h"
#include <map>
#include <set>
#include <string>
#include <vector>

// A path below the sandbox as a script writes it.
std::string Relative(const ScenarioContext& ctx, const std::string& path);

// A row that shows a record, and that record.
struct ListedRecord {
    int row;
    const FILESTRUCT& rec;
};

// The rows that show a record, from the top, passing over any row that shows none (the
// check of the rows reports such a row).
std::vector<ListedRecord> ListedRecords(ScenarioContext& ctx);

// A broken promise: what broke, and a script check that fails on it.
struct Breach {
    std::string what;
    std::string check; // a script line
};

// The promise "nothing is ever lost", checked after every step of a case:
// - below "t" every file and link keeps what it holds (a link: where it points) and as
//   many names as it had (hard links are counted by inode: a file with two names must
//   still have two, and no more);
// - the witness beside "t" is as it was, though links in "t" lead into it, and nothing
//   else appears beside it;
// - a file that no record ever named keeps every name it had;
// - no two rows name one directory entry (the folder's device and inode, and the name);
// - every record names the very file or link (not followed) it named when it was added,
//   unless its folder is no longer at its path (another program moved it, or a rename
//   moved a link on the way);
// - after another program changed the tree, what is below "t" and its links are taken
//   afresh; a link pointed elsewhere moves no folder, so the rows listed through it still
//   name their files;
// - a drop or Add lists exactly the entries it reached that were not listed yet (a
//   fault may leave some out), each by its own name on disk;
// - the rows show their records;
// - no file is left under a swap name when a pass ends, and a Restore without a failure
//   box gives every listed file its original name;
// - a stopped drop leaves the list exactly as it was, and a pass stopped after n rows
//   attempted each of the first n rows and left every row below them as it was.
class CaseChecker {
public:
    // Once the set-up has run; a problem when a link of the tree leads out of the sandbox,
    // which a drop of it would follow to files that the case must never touch.
    Problem Begin(ScenarioContext& ctx);
    std::optional<Breach> AfterStep(ScenarioContext& ctx, const Step& step);
    // What the screen and the disk offer the next step.
    LiveState Live(ScenarioContext& ctx) const;
    // fusefat renames a file by first deleting the entry that holds its new name: where the
    // names differ only in letter case that entry is the file's own, whose clusters are then
    // free for the next file to take, and a later rename may spin for ever. A case on the
    // FAT disk ends once a rename changed only letter case.
    bool FatDiskSpoilt() const { return m_fatDiskSpoilt; }

private:
    struct Tracked {
        Inode file;         // lstat of its path when it was added
        Inode folder;       // its folder, as its path reached it then
        bool known = false; // both could be looked at
    };
    // What a stopped step must leave as it was.
    struct RowState {
        int id = 0;
        std::string name, newName, origName;
        std::vector<std::string> cells;
        bool operator==(const RowState&) const = default;
    };
    std::vector<RowState> RowsNow(ScenarioContext& ctx) const;
    static bool RenamedInLetterCaseOnly(const std::vector<RowState>& before, const std::vector<RowState>& now);
    void TrackNewRecords(ScenarioContext& ctx);
    std::optional<Breach> CheckDisk(ScenarioContext& ctx) const;
    std::optional<Breach> CheckEntries(ScenarioContext& ctx) const;
    std::optional<Breach> CheckRecords(ScenarioContext& ctx) const;
    std::optional<Breach> CheckRows(ScenarioContext& ctx) const;
    std::optional<Breach> CheckStop(ScenarioContext& ctx, const Step& step) const;
    std::optional<Breach> CheckAdded(ScenarioContext& ctx, const Step& step) const;
    std::optional<Breach> CheckPassEnd(ScenarioContext& ctx, const Step& step) const;

    TreeSnapshot m_start;
    TreeSnapshot m_witness;
    std::vector<TreeLink> m_links;
    std::set<Inode> m_everListed;
    std::map<int, Tracked> m_records;   // by nID, for the records listed now
    std::set<std::string> m_dropped;    // what the steps dropped, as they meant it
    std::vector<RowState> m_rowsBefore; // as the last step left them
    std::size_t m_repliesBefore = 0;    // failure boxes answered before this step
    bool m_fatDiskSpoilt = false;
};
