#include "core/listing/FileRecord.h"
#include "dialog/CExDlg.h"
#include "dialog/CListCtrl.h"
#include <algorithm>

void CExDlg::GetSelectedItems(std::vector<int>& items) const
{
    const std::vector<int> selected = m_List.GetSelectedItems();
    items.insert(items.end(), selected.begin(), selected.end());
}

// Takes the row out of the list and returns its record's index, or -1 for a row without one.
int CExDlg::RemoveItem(int nItem)
{
    const int k = FindFileIndex(nItem);
    if (k < 0) {
        ReportUnexpectedError("RemoveItem");
        return -1;
    }
    m_List.DeleteItem(nItem);
    return k;
}

// Exchanges all three cells and the item data of two rows: the rows draw their cells from
// the records their item data names. Selection stays put; the callers move it themselves.
void CExDlg::SwapItems(int nItem1, int nItem2)
{
    const int a = FindFileIndex(nItem1);
    const int b = FindFileIndex(nItem2);
    if (a < 0 || b < 0)
        return;
    m_List.SetItemData(nItem1, m_Files[static_cast<std::size_t>(b)].nID);
    m_List.SetItemData(nItem2, m_Files[static_cast<std::size_t>(a)].nID);
    m_List.ItemChanged(nItem1);
    m_List.ItemChanged(nItem2);
}

void CExDlg::OnRemove()
{
    if (m_Port.LongWorkRuns())
        return;
    const CListCtrl::CUpdate update(m_List);
    std::vector<int> items;
    GetSelectedItems(items);
    // From the bottom up, so every collected index still names its row when its turn comes;
    // the records go together, in one pass over the table's indexes.
    std::vector<std::size_t> records;
    records.reserve(items.size());
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (const int k = RemoveItem(*it); k >= 0)
            records.push_back(static_cast<std::size_t>(k));
    }
    m_Files.removeAll(records);
    OnChangeFormat();
    if (m_Files.size() != static_cast<std::size_t>(m_List.GetItemCount()))
        ReportUnexpectedError("OnRemove");
    if (!items.empty())
        SelectRowAfterRemoval(items.front());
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
    if (m_Port.LongWorkRuns())
        return;
    m_Files.clear();
    m_List.DeleteAllItems();
    m_List.SetCurrentItem(-1);
    m_bRowsOutOfStep = false;
}

// The neighbour's selection is tested live, after the moves made earlier in the same
// pass, so a block of selected rows moves as a whole and a block at the edge stays. The
// current row goes with its file, so the keys carry on from where it now stands.
void CExDlg::OnMoveUp()
{
    if (m_Port.LongWorkRuns())
        return;
    const CListCtrl::CUpdate update(m_List);
    std::vector<int> items;
    GetSelectedItems(items);
    for (int r : items) {
        if (r == 0 || m_List.IsItemSelected(r - 1))
            continue;
        SwapItems(r, r - 1);
        m_List.CurrentFollowsSwap(r, r - 1);
        m_List.SetItemSelected(r - 1, true);
        m_List.SetItemSelected(r, false);
    }
    OnChangeFormat();
    m_List.SetFocus();
}

void CExDlg::OnMoveDown()
{
    if (m_Port.LongWorkRuns())
        return;
    const CListCtrl::CUpdate update(m_List);
    std::vector<int> items;
    GetSelectedItems(items);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const int r = *it;
        if (r == m_List.GetItemCount() - 1 || m_List.IsItemSelected(r + 1))
            continue;
        SwapItems(r, r + 1);
        m_List.CurrentFollowsSwap(r, r + 1);
        m_List.SetItemSelected(r + 1, true);
        m_List.SetItemSelected(r, false);
    }
    OnChangeFormat();
    m_List.SetFocus();
}
