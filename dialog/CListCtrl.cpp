/*
 * Keeps the list's rows, selection and current row, and passes each change to the view through
 * m_Port. A change is made here first; outside an update the view hears of it at once, while
 * inside one it is noted in the dirty fields or as a lag of m_nAnnouncedRows behind the row count.
 * AnnounceChanges pays that debt, at an update's end or midway. Removals do not wait: the view is
 * told of them even inside an update.
 */
#include "dialog/CListCtrl.h"
#include "dialog/RowMove.h"
#include <algorithm>

void CListCtrl::InsertColumn(int nColumn, const std::string& strTitle, int nWidth)
{
    m_Port.InsertColumn(nColumn, strTitle, nWidth);
    // The highest index plus one, so inserting at an index already covered leaves the count alone.
    m_nColumns = std::max(m_nColumns, nColumn + 1);
}

int CListCtrl::GetColumnWidth(int nColumn) const
{
    return m_Port.GetColumnWidth(nColumn);
}

void CListCtrl::SetColumnWidth(int nColumn, int nWidth)
{
    m_Port.SetColumnWidth(nColumn, nWidth);
}

void CListCtrl::AppendItem(int nData)
{
    m_Ids.push_back(nData);
    if (m_nUpdateDepth == 0)
        AnnounceAppended();
}

void CListCtrl::DeleteItems(const RowRanges& rows)
{
    if (rows.empty())
        return;
    // Rows the view has not heard of yet go without a word; the others after them.
    const bool seen = rows.ranges().front().first < m_nAnnouncedRows;
    // The view must know the full old row count before it is told which rows of it went.
    if (seen)
        AnnounceAppended();
    EraseRows(m_Ids, rows);
    m_Selection.removeRows(rows);
    const int n = GetItemCount();
    // A row past the new end falls back to the last one; -1 stays -1, and an emptied list gives
    // -1.
    const auto after = [&](int row) { return row < 0 || n == 0 ? -1 : std::min(RowAfterRemoval(rows, row), n - 1); };
    const int current = after(m_nCurrent);
    const bool currentMoved = current != m_nCurrent;
    m_nCurrent = current;
    m_nAnchor = after(m_nAnchor);
    if (seen) {
        m_nAnnouncedRows = n;
        m_Port.RowsRemoved(rows, n);
    }
    SelectionChanged();
    if (currentMoved || seen)
        CurrentChanged();
}

void CListCtrl::DeleteItemsFrom(int nItem)
{
    // With 5 rows, 3 deletes rows 3 to 4, and 5 deletes nothing.
    if (nItem < GetItemCount())
        DeleteItems(RowRanges::FromRanges({{nItem, GetItemCount() - 1}}));
}

void CListCtrl::DeleteAllItems()
{
    DeleteItemsFrom(0);
    m_Ids = {};
}

void CListCtrl::SetItemSelected(int nItem, bool bSelected)
{
    if (bSelected)
        m_Selection.add(nItem, nItem);
    else
        m_Selection.remove(nItem, nItem);
    SelectionChanged();
}

void CListCtrl::SetCurrentItem(int nItem)
{
    m_nCurrent = nItem;
    m_nAnchor = nItem;
    CurrentChanged();
}

void CListCtrl::ShowItem(int nItem)
{
    // The view must have heard of the row before it is made current there.
    AnnounceChanges();
    m_nCurrent = nItem;
    m_nAnchor = nItem;
    m_bCurrentDirty = false;
    m_Port.ShowCurrent();
    if (nItem >= 0)
        m_Port.ScrollTo(nItem);
}

void CListCtrl::MoveSelected(int nStep)
{
    const int current = m_nCurrent;
    const ROWMOVE moved = MoveSelectedRows(m_Ids, m_Selection, m_nCurrent, nStep);
    // Nothing moved, so nothing is announced.
    if (moved.nFirst < 0)
        return;
    RowsChanged(moved.nFirst, moved.nLast);
    SelectionChanged();
    if (m_nCurrent != current) {
        m_nAnchor = m_nCurrent;
        CurrentChanged();
    }
}

void CListCtrl::ItemChanged(int nItem)
{
    RowsChanged(nItem, nItem);
}

void CListCtrl::RowsChanged(int nFirst, int nLast)
{
    if (m_nUpdateDepth == 0) {
        m_Port.RowsChanged(nFirst, nLast);
        return;
    }
    // One span covers all changes: rows 2 and 7 are announced as 2 to 7.
    m_nDirtyFirst = m_nDirtyFirst < 0 ? nFirst : std::min(m_nDirtyFirst, nFirst);
    m_nDirtyLast = std::max(m_nDirtyLast, nLast);
}

void CListCtrl::ColumnChanged(int nColumn)
{
    if (m_nUpdateDepth == 0)
        m_Port.ColumnChanged(nColumn);
    else
        m_nDirtyColumns |= 1U << nColumn;
}

void CListCtrl::SelectionChanged()
{
    if (m_nUpdateDepth == 0)
        m_Port.ShowSelection();
    else
        m_bSelectionDirty = true;
}

void CListCtrl::CurrentChanged()
{
    if (m_nUpdateDepth == 0)
        m_Port.ShowCurrent();
    else
        m_bCurrentDirty = true;
}

void CListCtrl::AnnounceAppended()
{
    const int n = GetItemCount();
    if (m_nAnnouncedRows >= n)
        return;
    const int from = m_nAnnouncedRows;
    // Counted before the view is told, so a nested call finds nothing new.
    m_nAnnouncedRows = n;
    m_Port.RowsAppended(from, n);
}

// The rows first, so that the cells, the selection and the current row can name them.
void CListCtrl::AnnounceChanges()
{
    AnnounceAppended();
    const int n = GetItemCount();
    // Removals may have shortened the list since: 4 to 9 with 6 rows left becomes 4 to 5.
    if (m_nDirtyFirst >= 0 && m_nDirtyFirst < n)
        m_Port.RowsChanged(m_nDirtyFirst, std::min(m_nDirtyLast, n - 1));
    m_nDirtyFirst = m_nDirtyLast = -1;
    // Shifting empties the mask as it goes: 2 skips column 0, announces column 1 and ends at 0.
    for (int column = 0; m_nDirtyColumns != 0; ++column, m_nDirtyColumns >>= 1) {
        if (m_nDirtyColumns & 1U)
            m_Port.ColumnChanged(column);
    }
    if (m_bSelectionDirty) {
        m_bSelectionDirty = false;
        m_Port.ShowSelection();
    }
    if (m_bCurrentDirty) {
        m_bCurrentDirty = false;
        m_Port.ShowCurrent();
    }
}

// Calls nothing on the port, so the view's own change is not echoed back to it.
void CListCtrl::OnViewChanged(std::optional<RowRanges> selection, int nCurrent, int nAnchor)
{
    if (selection)
        m_Selection = std::move(*selection);
    m_nCurrent = nCurrent;
    if (nAnchor >= 0)
        m_nAnchor = nAnchor;
}
