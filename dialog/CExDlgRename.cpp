#include "core/FileRecord.h"
#include "core/PromptStrings.h"
#include "core/RenameErrorText.h"
#include "core/RenameNoReplace.h"
#include "dialog/CExDlg.h"
#include "dialog/CStringPromptDlg.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"

namespace {
const char kTryAgain[] = "\n\nWould you like to try again?";

int AskRetry(QWidget* parent, int error)
{
    const std::string text = GetRenameErrorText(error) + kTryAgain;
    return MessageBox(parent, QString::fromStdString(text), MessageIcon::Error, MessageButtons::YesNoCancel);
}
} // namespace

// Renames the listed files row by row from the top, asking for each "%s" just before
// its file. A failure offers Yes (this file again, prompts included), No (skip it) and
// Cancel (stop); nothing done before a stop is undone.
void CExDlg::OnRename()
{
    const StringAsker ask = [this](const std::string& prompt) { return AskStringWithPrompt(this, prompt); };
    int row = 0;
    while (row < m_List->itemCount()) {
        const int k = FindFileIndex(row);
        if (k < 0)
            return;
        const std::string savedNewName = m_Files[k].strNewName;
        PromptStrings(m_Files[k].strNewName, ask);
        const FILESTRUCT& rec = m_Files[k];
        const int error = RenameNoReplace(FullPath(rec, rec.strName), FullPath(rec, rec.strNewName));
        if (error == 0) {
            m_Files.setName(k, rec.strNewName);
            UpdateItemName(row++);
            continue;
        }
        const int answer = AskRetry(this, error);
        if (answer == IDYES) {
            m_Files[k].strNewName = savedNewName;
            continue;
        }
        if (answer == IDCANCEL)
            return;
        ++row;
    }
}

// Renames every listed file back to the name it had when it was added. Rows that were
// never renamed are renamed onto themselves, which changes nothing.
void CExDlg::OnRestore()
{
    int row = 0;
    while (row < m_List->itemCount()) {
        const int k = FindFileIndex(row);
        if (k < 0)
            return;
        const FILESTRUCT& rec = m_Files[k];
        const int error = RenameNoReplace(FullPath(rec, rec.strName), FullPath(rec, rec.strOrigName));
        if (error == 0) {
            m_Files.setName(k, rec.strOrigName);
            UpdateItemName(row++);
            continue;
        }
        const int answer = AskRetry(this, error);
        if (answer == IDCANCEL)
            return;
        if (answer == IDNO)
            ++row;
    }
}
