#include "core/listing/FileRecord.h"
#include "dialog/CExDlg.h"
#include "dialog/CListCtrl.h"
#include <algorithm>

void CExDlg::OnRemove()
{
    const CListCtrl::CUpdate update(m_List);
    const RowRanges selected = m_List.GetSelection();
    // The rows and their records go together, each in one pass.
    std::vector<std::size_t> records;
    for (const auto& [first, last] : selected.ranges()) {
        for (int row = first; row <= last; ++row)
            records.push_back(static_cast<std::size_t>(FindFileIndex(row)));
    }
    m_List.DeleteItems(selected);
    m_Files.removeAll(records);
    OnChangeFormat();
    if (!selected.empty())
        SelectRowAfterRemoval(selected.ranges().front().first);
}

// The row that came into the first removed row's place (or the last row, when the removed
// rows ended the list) becomes current and selected, so the next Delete or arrow key acts
// where the person is looking.
void CExDlg::SelectRowAfterRemoval(int nFirstRemoved)
{
    const int rows = m_List.GetItemCount();
    if (rows == 0) {
        m_List.SetCurrentItem(-1);
        return;
    }
    const int row = std::min(nFirstRemoved, rows - 1);
    m_List.SetItemSelected(row, true);
    m_List.SetCurrentItem(row);
}

// Empties the list without a new preview: the status and the Rename button keep what
// the last preview said until the next one.
void CExDlg::OnClear()
{
    m_Files.clear();
    m_List.DeleteAllItems();
    m_List.SetCurrentItem(-1);
}

// The selected rows move one step, each block as a whole (see MoveSelectedRows); the
// current row goes with its file, so the keys carry on from where it now stands.
void CExDlg::OnMoveUp()
{
    const CListCtrl::CUpdate update(m_List);
    m_List.MoveSelected(-1);
    OnChangeFormat();
    m_List.SetFocus();
}

void CExDlg::OnMoveDown()
{
    const CListCtrl::CUpdate update(m_List);
    m_List.MoveSelected(+1);
    OnChangeFormat();
    m_List.SetFocus();
}
