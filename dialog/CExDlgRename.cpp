#include "core/FileRecord.h"
#include "core/PromptStrings.h"
#include "core/RenameErrorText.h"
#include "dialog/CExDlg.h"
#include "dialog/CStringPromptDlg.h"
#include "platform/ListCtrl.h"
#include "platform/LongWork.h"
#include "platform/MessageBox.h"

namespace {
const char kTryAgain[] = "\n\nWould you like to try again?";
} // namespace

// Renames the listed files row by row from the top, asking for each "%s" just before
// its file. A failure offers Yes (this file again, prompts included), No (skip it) and
// Cancel (stop); Stop in the progress window ends the pass after the file in hand, as
// Cancel does. Nothing done before a stop is undone.
void CExDlg::OnRename()
{
    const ListCtrl::Update update(*m_List);
    LongWork work(this, LongWork::Kind::Pass, m_List->itemCount());
    ShowRowsAsTheyGo(work);
    int row = 0;
    const StringAsker ask = [this, &row](const std::string& prompt) {
        ShowRowInHand(row);
        return AskStringWithPrompt(this, prompt);
    };
    while (row < m_List->itemCount()) {
        const int k = FindFileIndex(row);
        if (k < 0)
            return;
        const int attempted = row + 1;
        FILESTRUCT& rec = NewNameOf(row);
        // Only prompts change the name, so only a name with "%s" needs keeping for a retry.
        const bool prompts = rec.strNewName.find("%s") != std::string::npos;
        const std::string savedNewName = prompts ? rec.strNewName : std::string();
        PromptStrings(rec.strNewName, ask);
        const int error = RenameRecordTo(rec, rec.strNewName);
        if (error == 0) {
            m_Files.setName(static_cast<std::size_t>(k), rec.strNewName);
            UpdateItemName(row++);
        } else {
            const int answer = AskRetry(row, error);
            if (answer == IDCANCEL)
                return;
            if (answer == IDYES && prompts)
                rec.strNewName = savedNewName;
            else if (answer == IDNO)
                ++row;
        }
        if (!work.step(attempted, DiskName(rec, rec.strName)))
            return;
    }
}

// Renames every listed file back to the name it had when it was added. Rows that were
// never renamed are renamed onto themselves, which changes nothing.
void CExDlg::OnRestore()
{
    const ListCtrl::Update update(*m_List);
    LongWork work(this, LongWork::Kind::Pass, m_List->itemCount());
    ShowRowsAsTheyGo(work);
    int row = 0;
    while (row < m_List->itemCount()) {
        const int k = FindFileIndex(row);
        if (k < 0)
            return;
        const int attempted = row + 1;
        const FILESTRUCT& rec = m_Files[k];
        const int error = RenameRecordTo(rec, rec.strOrigName);
        if (error == 0) {
            m_Files.setName(k, rec.strOrigName);
            UpdateItemName(row++);
        } else {
            const int answer = AskRetry(row, error);
            if (answer == IDCANCEL)
                return;
            if (answer == IDNO)
                ++row;
        }
        if (!work.step(attempted, DiskName(rec, rec.strName)))
            return;
    }
}

// The File Name cells of a pass are told to the view together, each time the events are
// served and before a prompt or a message, not once per row.
void CExDlg::ShowRowsAsTheyGo(LongWork& work)
{
    work.setBeforeServe([this] { m_List->announceChanges(); });
}

// A question about a file makes its row the current row and brings it into view, so the
// person sees which file it is about; the selection stays as the person made it.
void CExDlg::ShowRowInHand(int nItem)
{
    m_List->announceChanges();
    m_List->showItem(nItem);
}

int CExDlg::AskRetry(int nItem, int error)
{
    ShowRowInHand(nItem);
    const std::string text = GetRenameErrorText(error) + kTryAgain;
    return MessageBox(this, QString::fromStdString(text), MessageIcon::Error, MessageButtons::YesNoCancel);
}
