#include "ui/win32/ListCtrl.h"
#include "dialog/CellSource.h"
#include "core/fs/win32/Win32Text.h"
#include <algorithm>
#include <commctrl.h>

ListCtrl::ListCtrl(HWND hwnd) : m_hwnd(hwnd)
{
    ListView_SetExtendedListViewStyle(m_hwnd, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
}

void ListCtrl::insertColumn(int column, const std::string& utf8Title, int width)
{
    std::wstring title = Wide(utf8Title);
    LVCOLUMNW col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    col.pszText = const_cast<wchar_t*>(title.c_str());
    col.cx = width;
    col.iSubItem = column;
    ListView_InsertColumn(m_hwnd, column, &col);
    m_columns = std::max(m_columns, column + 1);
}

int ListCtrl::columnWidth(int column) const
{
    return ListView_GetColumnWidth(m_hwnd, column);
}

void ListCtrl::setColumnWidth(int column, int width)
{
    ListView_SetColumnWidth(m_hwnd, column, width);
}

void ListCtrl::insertItem(int row)
{
    flushDeletesFrom(row);
    m_rows.insert(m_rows.begin() + row, Row{});
    if (m_current >= row)
        ++m_current;
    if (m_updateDepth > 0) {
        m_changed = true;
        return;
    }
    pushAll();
}

void ListCtrl::setItemText(int row, int column, const std::string& text)
{
    flushDeletesFrom(row);
    std::vector<std::string>& texts = m_rows[static_cast<std::size_t>(row)].texts;
    if (texts.size() <= static_cast<std::size_t>(column))
        texts.resize(static_cast<std::size_t>(column) + 1);
    texts[static_cast<std::size_t>(column)] = text;
    itemChanged(row);
}

int ListCtrl::itemData(int row) const
{
    flushDeletesFrom(row);
    return m_rows[static_cast<std::size_t>(row)].data;
}

void ListCtrl::setItemData(int row, int data)
{
    flushDeletesFrom(row);
    m_rows[static_cast<std::size_t>(row)].data = data;
    if (m_source)
        m_source->itemDataSet(data);
}

void ListCtrl::deleteItem(int row)
{
    beginUpdate();
    flushDeletesFrom(row);
    m_pendingDeletes.add(row);
    m_changed = true;
    endUpdate();
}

void ListCtrl::deleteItemsFrom(int row)
{
    beginUpdate();
    for (int r = itemCount() - 1; r >= row; --r)
        deleteItem(r);
    endUpdate();
}

void ListCtrl::deleteAllItems()
{
    m_pendingDeletes.clear();
    m_rows.clear();
    m_current = -1;
    if (m_updateDepth > 0)
        m_changed = true;
    else
        pushAll();
}

bool ListCtrl::isItemSelected(int row) const
{
    flushDeletesFrom(row);
    return m_rows[static_cast<std::size_t>(row)].selected;
}

void ListCtrl::setItemSelected(int row, bool selected)
{
    flushDeletesFrom(row);
    m_rows[static_cast<std::size_t>(row)].selected = selected;
    if (m_updateDepth > 0)
        m_changed = true;
    else
        pushSelection(row);
}

std::vector<int> ListCtrl::selectedItems() const
{
    flushDeletesFrom(0);
    std::vector<int> rows;
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        if (m_rows[row].selected)
            rows.push_back(static_cast<int>(row));
    return rows;
}

int ListCtrl::currentItem() const
{
    flushDeletesFrom(0);
    return m_current;
}

void ListCtrl::setCurrentItem(int row)
{
    flushDeletesFrom(0);
    m_current = row;
    if (m_updateDepth == 0)
        pushCurrent();
}

void ListCtrl::showItem(int row)
{
    flushDeletes();
    m_current = row;
    // The rows the view has not heard of yet go first, once; the current row alone
    // costs nothing in the number of rows, so a prompt for each row stays linear.
    if (m_changed) {
        pushAll();
        m_changed = false;
    } else {
        pushCurrent();
    }
    if (row >= 0)
        ListView_EnsureVisible(m_hwnd, row, FALSE);
}

void ListCtrl::currentFollowsSwap(int row1, int row2)
{
    const int current = currentItem();
    if (current == row1)
        setCurrentItem(row2);
    else if (current == row2)
        setCurrentItem(row1);
}

void ListCtrl::itemChanged(int row)
{
    if (m_updateDepth == 0 || !m_changed)
        ListView_RedrawItems(m_hwnd, row, row);
}

// The view asks for the cells it shows, so redrawing what it shows covers every row.
void ListCtrl::columnChanged(int)
{
    flushDeletes();
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ListCtrl::announceChanges()
{
    flushDeletes();
    if (m_changed)
        pushAll();
    m_changed = false;
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ListCtrl::endUpdate()
{
    if (--m_updateDepth > 0)
        return;
    flushDeletes();
    if (m_changed)
        pushAll();
    m_changed = false;
}

void ListCtrl::flushDeletesFrom(int row) const
{
    if (m_pendingDeletes.reach(row))
        const_cast<ListCtrl*>(this)->flushDeletes();
}

// One pass over the rows, however many deletions waited.
void ListCtrl::flushDeletes()
{
    if (m_pendingDeletes.empty())
        return;
    const RowRanges removed = m_pendingDeletes.take();
    EraseRows(m_rows, removed);
    const int rows = static_cast<int>(m_rows.size());
    m_current = m_current < 0 || rows == 0 ? -1 : std::min(RowAfterRemoval(removed, m_current), rows - 1);
    m_changed = true;
}

void ListCtrl::pushAll()
{
    m_pushing = true;
    ListView_SetItemCountEx(m_hwnd, static_cast<int>(m_rows.size()), LVSICF_NOSCROLL);
    ListView_SetItemState(m_hwnd, -1, 0, LVIS_SELECTED);
    const int n = static_cast<int>(m_rows.size());
    for (int row = 0; row < n; ++row)
        if (m_rows[static_cast<std::size_t>(row)].selected)
            ListView_SetItemState(m_hwnd, row, LVIS_SELECTED, LVIS_SELECTED);
    m_pushing = false;
    pushCurrent();
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ListCtrl::pushSelection(int row)
{
    m_pushing = true;
    ListView_SetItemState(m_hwnd, row, m_rows[static_cast<std::size_t>(row)].selected ? LVIS_SELECTED : 0,
                          LVIS_SELECTED);
    m_pushing = false;
}

// The current row is the view's focused row and the start of its next Shift selection.
void ListCtrl::pushCurrent()
{
    m_pushing = true;
    const int focused = ListView_GetNextItem(m_hwnd, -1, LVNI_FOCUSED);
    if (focused >= 0 && focused != m_current)
        ListView_SetItemState(m_hwnd, focused, 0, LVIS_FOCUSED);
    if (m_current >= 0) {
        ListView_SetItemState(m_hwnd, m_current, LVIS_FOCUSED, LVIS_FOCUSED);
        ListView_SetSelectionMark(m_hwnd, m_current);
    }
    m_pushing = false;
}

// The person changed the view's selection or its focused row.
void ListCtrl::fromView(int first, int last, UINT newState)
{
    const int n = static_cast<int>(m_rows.size());
    if (first < 0) {
        first = 0;
        last = n - 1;
    }
    for (int row = first; row <= last && row < n; ++row)
        m_rows[static_cast<std::size_t>(row)].selected = (newState & LVIS_SELECTED) != 0;
}

std::wstring ListCtrl::cellText(int row, int column) const
{
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    if (m_source)
        return Wide(m_source->cellText(row, column, r.data));
    return static_cast<std::size_t>(column) < r.texts.size() ? Wide(r.texts[static_cast<std::size_t>(column)])
                                                             : std::wstring();
}

bool ListCtrl::onNotify(const NMHDR& header, LRESULT* result)
{
    *result = 0;
    switch (header.code) {
    case LVN_GETDISPINFOW: {
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header))->item;
        if ((item.mask & LVIF_TEXT) && item.iItem >= 0 && item.iItem < itemCount() && m_pendingDeletes.empty()) {
            m_cell = cellText(item.iItem, item.iSubItem);
            item.pszText = m_cell.data();
        }
        return true;
    }
    case LVN_ITEMCHANGED: {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if (m_pushing || !(change.uChanged & LVIF_STATE))
            return true;
        if ((change.uNewState ^ change.uOldState) & LVIS_SELECTED)
            fromView(change.iItem, change.iItem, change.uNewState);
        if ((change.uNewState & LVIS_FOCUSED) && change.iItem >= 0)
            m_current = change.iItem;
        return true;
    }
    case LVN_ODSTATECHANGED: {
        const auto& change = reinterpret_cast<const NMLVODSTATECHANGE&>(header);
        if (!m_pushing && ((change.uNewState ^ change.uOldState) & LVIS_SELECTED))
            fromView(change.iFrom, change.iTo, change.uNewState);
        return true;
    }
    default:
        return false;
    }
}
