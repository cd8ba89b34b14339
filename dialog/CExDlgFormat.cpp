#include "core/format/NewNamesConflict.h"
#include "core/listing/FileRecord.h"
#include "dialog/CExDlg.h"
#include "dialog/CListCtrl.h"
#include "dialog/resource.h"

namespace {
const char kConflicts[] = "Conflicts were found.";
const char kNoConflicts[] = "No conflicts found.";
} // namespace

// Records the format as a new preview run and tells whether any two new names collide.
// The only code that decides the new names, the Format column, the status text and the
// Rename button's state. A row's name and Format cell are worked out from the run when
// first read (the rows on screen, a rename pass), so a keystroke costs the same for ten
// rows as for a million.
void CExDlg::OnChangeFormat()
{
    std::string format = m_Port.GetItemText(IDC_FORMAT);
    const PreviewRuns::Run& run = m_Preview.start(std::move(format));
    m_List.ColumnChanged(1);
    const bool conflict =
        NewNamesConflict(m_Files, run.format, m_List.GetItemCount(), [this](int row) { NewNameOf(row); });
    m_Port.EnableItem(IDC_RENAME, !conflict);
    m_Port.SetItemText(IDC_STATUS, conflict ? kConflicts : kNoConflicts);
}

// The row's record, its new name brought up to the preview run that reached the row.
const FILESTRUCT& CExDlg::NewNameOf(int nItem)
{
    return m_Preview.newNameOf(m_Files, static_cast<std::size_t>(FindFileIndex(nItem)), nItem);
}

// The rows draw their cells from the records: File Name and Original Name from the names,
// Format from the preview, each as the list shows names (DisplayName).
std::string CExDlg::CellText(int nItem, int nColumn, int nID) const
{
    const FILESTRUCT& rec = m_Files[static_cast<std::size_t>(m_Files.indexOfId(nID))];
    switch (nColumn) {
    case 0:
        return DisplayName(rec, rec.strName);
    case 1:
        return m_Preview.cellText(rec, nItem);
    default:
        return DisplayName(rec, rec.strOrigName);
    }
}

std::string CListCtrl::GetCellText(int nItem, int nColumn) const
{
    return m_pOwner != nullptr ? m_pOwner->CellText(nItem, nColumn, GetItemData(nItem)) : std::string();
}
