/*
 * Shows the rows of a CListCtrl in an owner-data list view and reports the person's changes back
 * to it. Data goes two ways: the show and set methods push the list control's state into the view,
 * and onNotify answers the view's requests for text and passes on changes of selection and focus.
 * Windows sends the same notifications for both, so m_pushing is set around the pushes and makes
 * onNotify ignore their echo.
 */
#include "ui/win32/ListCtrl.h"
#include "core/fs/win32/Win32Text.h"
#include "dialog/CListCtrl.h"
#include <algorithm>
#include <commctrl.h>

ListCtrl::ListCtrl(HWND hwnd, CListCtrl& list) : m_hwnd(hwnd), m_list(list)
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
}

int ListCtrl::columnWidth(int column) const
{
    return ListView_GetColumnWidth(m_hwnd, column);
}

void ListCtrl::setColumnWidth(int column, int width)
{
    ListView_SetColumnWidth(m_hwnd, column, width);
}

void ListCtrl::setRowCount(int count)
{
    m_pushing = true;
    // Keeps the scroll position when the number of rows changes. The redraw afterwards is needed
    // because the rows in sight may now stand for other data.
    ListView_SetItemCountEx(m_hwnd, count, LVSICF_NOSCROLL);
    m_pushing = false;
    redrawAll();
}

void ListCtrl::redrawRows(int first, int last)
{
    ListView_RedrawItems(m_hwnd, first, last);
}

// The view asks for the cells it shows, so drawing again what it shows covers every row.
void ListCtrl::redrawAll()
{
    InvalidateRect(m_hwnd, nullptr, FALSE);
}

void ListCtrl::showSelection()
{
    m_pushing = true;
    // Row -1 means all rows: the old selection is cleared in one call before the ranges are set
    // row by row.
    ListView_SetItemState(m_hwnd, -1, 0, LVIS_SELECTED);
    const int rows = m_list.GetItemCount();
    for (const auto& [first, last] : m_list.GetSelection().ranges()) {
        // Ranges may reach past the end of the list, so each one stops at the last row that
        // exists.
        for (int row = first; row <= last && row < rows; ++row)
            ListView_SetItemState(m_hwnd, row, LVIS_SELECTED, LVIS_SELECTED);
    }
    m_pushing = false;
}

void ListCtrl::showCurrent()
{
    const int current = m_list.GetCurrentItem();
    m_pushing = true;
    const int focused = ListView_GetNextItem(m_hwnd, -1, LVNI_FOCUSED);
    // When there is no current row (-1), this still takes the focus from the row that had it.
    if (focused >= 0 && focused != current)
        ListView_SetItemState(m_hwnd, focused, 0, LVIS_FOCUSED);
    if (current >= 0) {
        ListView_SetItemState(m_hwnd, current, LVIS_FOCUSED, LVIS_FOCUSED);
        const int anchor = m_list.GetAnchorItem();
        // Shift selection starts at the mark. With anchor 3 and current row 7 the mark is 3; with
        // no anchor it is 7.
        ListView_SetSelectionMark(m_hwnd, anchor >= 0 ? anchor : current);
    }
    m_pushing = false;
}

void ListCtrl::scrollTo(int row)
{
    ListView_EnsureVisible(m_hwnd, row, FALSE);
}

void ListCtrl::selectFromView(int first, int last, bool selected)
{
    const int rows = m_list.GetItemCount();
    if (first < 0) {
        first = 0;
        last = rows - 1;
    }
    // With 5 rows, a change of 3 to 9 becomes 3 to 4. In an empty list, "every row" becomes 0 to
    // -1, which the test below drops.
    last = std::min(last, rows - 1);
    if (first > last)
        return;
    // Works on a copy and hands the whole new selection over, so the list control's own one
    // changes only through OnViewChanged.
    RowRanges selection = m_list.GetSelection();
    if (selected)
        selection.add(first, last);
    else
        selection.remove(first, last);
    m_list.OnViewChanged(std::move(selection), m_list.GetCurrentItem());
}

bool ListCtrl::onNotify(const NMHDR& header, LRESULT* result)
{
    *result = 0;
    switch (header.code) {
    case LVN_GETDISPINFOW: {
        // The view reads its answer from this same structure, so the header is written to although
        // it is passed as const.
        LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header))->item;
        if (item.iItem < 0 || item.iItem >= m_list.GetItemCount())
            return true;
        if (item.mask & LVIF_TEXT) {
            m_cell = Wide(m_list.GetCellText(item.iItem, item.iSubItem));
            item.pszText = m_cell.data();
        }
        return true;
    }
    case LVN_ITEMCHANGED: {
        const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
        if (m_pushing || !(change.uChanged & LVIF_STATE))
            return true;
        // The exclusive or leaves the bits that changed, so a row selected both before and after
        // is not reported. An item of -1 passes through as every row.
        if ((change.uNewState ^ change.uOldState) & LVIS_SELECTED)
            selectFromView(change.iItem, change.iItem, (change.uNewState & LVIS_SELECTED) != 0);
        // Only the row that gains the focus is reported, not the one that loses it. It goes
        // without a selection, but with the view's mark as the anchor.
        if ((change.uNewState & ~change.uOldState & LVIS_FOCUSED) && change.iItem >= 0)
            m_list.OnViewChanged(std::nullopt, change.iItem, ListView_GetSelectionMark(m_hwnd));
        return true;
    }
    case LVN_ODSTATECHANGED: {
        const auto& change = reinterpret_cast<const NMLVODSTATECHANGE&>(header);
        if (!m_pushing && ((change.uNewState ^ change.uOldState) & LVIS_SELECTED))
            selectFromView(change.iFrom, change.iTo, (change.uNewState & LVIS_SELECTED) != 0);
        return true;
    }
    default:
        return false;
    }
}
