#include "core/ApplyCounters.h"
#include "core/FileRecord.h"
#include "core/IsConflict.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "platform/ListCtrl.h"
#include <QLabel>
#include <QLineEdit>

namespace {
const char kNoName[] = "[no name]";
const char kConflicts[] = "Conflicts were found.";
const char kNoConflicts[] = "No conflicts found.";
} // namespace

// Rebuilds every row's new name from the format, then tells whether any two new names
// collide. The only code that writes new names, the Format column, the status text and
// the Rename button's state.
void CExDlg::OnChangeFormat()
{
    const QByteArray format = DlgItem<QLineEdit>(IDC_FORMAT)->text().toUtf8();

    const ListCtrl::Update update(*m_List);
    std::string cell; // reused: this loop runs over every row on every keystroke
    const int rows = m_List->itemCount();
    for (int r = 0; r < rows; ++r) {
        const int k = FindFileIndex(r);
        if (k < 0)
            return;
        FILESTRUCT& rec = m_Files[k];
        rec.strNewName.assign(format.constData(), static_cast<std::size_t>(format.size()));
        ApplyCounters(r, rec.strNewName);
        if (rec.strNewName.empty()) {
            cell = kNoName;
        } else {
            cell.assign(rec.strNewName).append(1, '.').append(rec.strExt);
        }
        m_List->setItemText(r, 1, cell);
    }

    const bool conflict = HasConflict(m_Files.records());
    GetDlgItem(IDC_RENAME)->setEnabled(!conflict);
    DlgItem<QLabel>(IDC_STATUS)->setText(QString::fromLatin1(conflict ? kConflicts : kNoConflicts));
}
