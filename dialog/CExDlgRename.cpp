#include "core/format/FormatTokens.h"
#include "core/format/NameToken.h"
#include "core/format/PromptStrings.h"
#include "core/listing/FileRecord.h"
#include "core/rename/RenameErrorText.h"
#include "core/rename/RenamePass.h"
#include "dialog/CExDlg.h"
#include "dialog/CListCtrl.h"
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {
const char kTryAgain[] = "\n\nWould you like to try again?";
const char kStranded[] = "Error renaming file. A file could not be given its name back and is now named \"";
} // namespace

// Renames the listed files row by row from the top, asking for each "%s" just before
// its file and putting each file's present name in for "%name" after the answers. A
// failure offers Yes (this file again, prompts included), No (skip it) and Cancel (stop);
// Stop in the progress window ends the pass after the file in hand, as Cancel does.
// Nothing done before a stop is undone.
void CExDlg::OnRename()
{
    int rowInHand = 0;
    const StringAsker ask = [this, &rowInHand](const std::string& prompt) {
        ShowRowInHand(rowInHand);
        return m_Port.AskString(prompt);
    };
    // Only prompts change a new name, so only a name with "%s" is kept for a retry.
    std::unordered_map<int, std::string> beforePrompts;
    RunPass([&](int row, bool again) {
        rowInHand = row;
        const auto k = static_cast<std::size_t>(FindFileIndex(row));
        const FILESTRUCT& rec = m_Preview.newNameOf(m_Files, k, row);
        std::string newName = rec.strNewName;
        if (again) {
            const auto kept = beforePrompts.find(row);
            if (kept != beforePrompts.end())
                newName = kept->second;
        } else if (HasStringToken(newName)) {
            beforePrompts.insert_or_assign(row, newName);
        }
        PromptStrings(newName, ask, rec.strName);
        std::string target = WithPresentName(newName, rec.strName);
        m_Preview.keepAnswered(m_Files, k, row, std::move(newName));
        return target;
    });
}

// Renames every listed file back to the name it had when it was added. Rows that were
// never renamed are renamed onto themselves, which changes nothing.
void CExDlg::OnRestore()
{
    RunPass([this](int row, bool) { return m_Files[static_cast<std::size_t>(FindFileIndex(row))].strOrigName; });
}

// Runs a pass over the listed rows as long work, unless long work runs already, and answers
// what it asks with the window's boxes.
void CExDlg::RunPass(const std::function<std::string(int nItem, bool bAgain)>& targetOf)
{
    const CListCtrl::CUpdate update(m_List);
    // The rows stay as they are while the pass runs: long work takes no commands.
    const std::vector<int>& ids = m_List.GetItemsData();
    CLongWork work(m_Port, LongWorkKind::Pass, static_cast<int>(ids.size()));
    ShowRowsAsTheyGo(work);
    const PassAsking asking{
        .targetOf = targetOf,
        .showInHand = [this](int nItem) { ShowRowInHand(nItem); },
        .askRetry = [this](int, const RenameResult& error) { return AskRetry(error); },
        .tellStranded = [this](int, const std::string& strName) { TellStranded(strName); },
        .nameChanged = [this](int nItem) { UpdateItemName(nItem); },
        .progress = [&work](int nDone, std::string_view inHand) { return work.Step(nDone, inHand); },
    };
    RunRenamePass(m_Files, ids, asking);
}

// The File Name cells of a pass are told to the view together, each time the events are
// served and before a prompt or a message, not once per row.
void CExDlg::ShowRowsAsTheyGo(CLongWork& work)
{
    work.SetBeforeServe([this] { m_List.AnnounceChanges(); });
}

// A question about a file makes its row the current row and brings it into view, so the
// person sees which file it is about; the selection stays as the person made it.
void CExDlg::ShowRowInHand(int nItem)
{
    m_List.AnnounceChanges();
    m_List.ShowItem(nItem);
}

RetryAnswer CExDlg::AskRetry(const RenameResult& error)
{
    const std::string text =
        (error.strandedAt.empty() ? GetRenameErrorText(error.error) : GetStrandedEntryText(error.strandedAt))
        + kTryAgain;
    const DialogResult answer = m_Port.ShowMessage(text, MessageIcon::Error, MessageButtons::YesNoCancel);
    if (answer == DialogResult::Cancel)
        return RetryAnswer::Cancel;
    return answer == DialogResult::No ? RetryAnswer::No : RetryAnswer::Yes;
}

void CExDlg::TellStranded(const std::string& strName)
{
    m_Port.ShowMessage(kStranded + strName + "\".", MessageIcon::Error, MessageButtons::Ok);
}
