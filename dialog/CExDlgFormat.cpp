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
    if (m_Port.LongWorkRuns())
        return;
    std::string format = m_Port.GetItemText(IDC_FORMAT);

    const CListCtrl::CUpdate update(m_List);
    const int rows = m_List.GetItemCount();
    // A row without its record ends the run there: the rows from it on keep their names,
    // and the status and Rename keep the last verdict.
    const int reached = m_bRowsOutOfStep ? FirstRowWithoutRecord() : rows;
    const PreviewRuns::Run& run = m_Preview.start(std::move(format), reached < rows ? reached : PreviewRuns::kEveryRow);
    m_List.ColumnChanged(1);
    if (reached < rows)
        return;

    const bool conflict = NewNamesConflict(m_Files, run.format, rows, [this](int row) { NewNameOf(row); });
    m_Port.EnableItem(IDC_RENAME, !conflict);
    m_Port.SetItemText(IDC_STATUS, conflict ? kConflicts : kNoConflicts);
}

// The row's record, its new name brought up to the preview run that reached the row.
const FILESTRUCT& CExDlg::NewNameOf(int nItem)
{
    return m_Preview.newNameOf(m_Files, static_cast<std::size_t>(FindFileIndex(nItem)), nItem);
}

int CExDlg::FirstRowWithoutRecord()
{
    const int rows = m_List.GetItemCount();
    for (int r = 0; r < rows; ++r) {
        if (FindFileIndex(r) < 0)
            return r;
    }
    m_bRowsOutOfStep = false;
    return rows;
}

// The rows draw their cells from the records: File Name and Original Name from the names,
// Format from the preview, each as the list shows names (DisplayName).
std::string CExDlg::cellText(int row, int column, int itemData) const
{
    const int k = m_Files.indexOfId(itemData);
    if (k < 0)
        return {};
    const FILESTRUCT& rec = m_Files[static_cast<std::size_t>(k)];
    switch (column) {
    case 0:
        return DisplayName(rec, rec.strName);
    case 1:
        return m_Preview.cellText(rec, row);
    default:
        return DisplayName(rec, rec.strOrigName);
    }
}

// Rows and records stay in step through every command; a row given an id that no record
// holds puts them out of step, which the preview then looks for row by row.
void CExDlg::itemDataSet(int itemData)
{
    if (m_Files.indexOfId(itemData) < 0)
        m_bRowsOutOfStep = true;
}
