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
    if (LongWork::runsIn(this))
        return;
    const ListCtrl::Update update(*m_List);
    const HeldFolder held;
    LongWork work(this, LongWork::Kind::Pass, m_List->itemCount());
    ShowRowsAsTheyGo(work);
    const StringAsker ask = [this](const std::string& prompt) {
        m_List->announceChanges();
        return AskStringWithPrompt(this, prompt);
    };
    int row = 0;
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
        const RenameResult error = RenameRecordTo(rec, rec.strNewName);
        if (error.error == 0) {
            m_Files.setName(static_cast<std::size_t>(k), rec.strNewName);
            UpdateItemName(row++);
        } else {
            const int answer = AskRetry(error);
            if (answer == IDCANCEL)
                return;
            if (answer == IDYES && prompts)
                rec.strNewName = savedNewName;
            else if (answer == IDNO)
                ++row;
        }
        // A name made from a format without "%s" is made again when next asked for: kept
        // in every row, a long format would hold megabytes per row. Answered names stay.
        if (const PreviewRuns::Run* run = m_Preview.runOf(attempted - 1);
            run && run->format.find("%s") == std::string::npos)
            ForgetNewName(rec);
        if (!work.step(attempted, DottedName(rec.strName, rec.strExt)))
            return;
    }
}

// Renames every listed file back to the name it had when it was added. Rows that were
// never renamed are renamed onto themselves, which changes nothing.
void CExDlg::OnRestore()
{
    if (LongWork::runsIn(this))
        return;
    const ListCtrl::Update update(*m_List);
    const HeldFolder held;
    LongWork work(this, LongWork::Kind::Pass, m_List->itemCount());
    ShowRowsAsTheyGo(work);
    int row = 0;
    while (row < m_List->itemCount()) {
        const int k = FindFileIndex(row);
        if (k < 0)
            return;
        const int attempted = row + 1;
        const FILESTRUCT& rec = m_Files[k];
        const RenameResult error = RenameRecordTo(rec, rec.strOrigName);
        if (error.error == 0) {
            m_Files.setName(k, rec.strOrigName);
            UpdateItemName(row++);
        } else {
            const int answer = AskRetry(error);
            if (answer == IDCANCEL)
                return;
            if (answer == IDNO)
                ++row;
        }
        if (!work.step(attempted, DottedName(rec.strName, rec.strExt)))
            return;
    }
}

// The File Name cells of a pass are told to the view together, each time the events are
// served and before a prompt or a message, not once per row.
void CExDlg::ShowRowsAsTheyGo(LongWork& work)
{
    work.setBeforeServe([this] { m_List->announceChanges(); });
}

int CExDlg::AskRetry(const RenameResult& error)
{
    m_List->announceChanges();
    const std::string text =
        (error.strandedAt.empty() ? GetRenameErrorText(error.error) : GetStrandedEntryText(error.strandedAt))
        + kTryAgain;
    return MessageBox(this, QString::fromStdString(text), MessageIcon::Error, MessageButtons::YesNoCancel);
}
