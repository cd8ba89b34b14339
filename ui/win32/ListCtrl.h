#pragma once
#include <string>
#include <windows.h>

class CListCtrl;
class RowRanges;

// The file list's view on Win32, which the dialog's list control (CListCtrl) drives through
// its list port (CListPort_win32.cpp): a report list view with LVS_OWNERDATA that holds no
// rows, only their number, and asks for the cells it shows (LVN_GETDISPINFO). The selection
// and the current row are the list control's: the view shows them as it is told
// (showSelection, showCurrent) and tells the list control of the person's changes
// (LVN_ITEMCHANGED, LVN_ODSTATECHANGED).
//
// The view's selection states are set rather than asked for with LVIS_SELECTED in its
// callback mask: Wine 8 asks for them then, but drops every change of a callback state on
// a row whose focus stays (LVM_SETITEMSTATE, Ctrl+Space, Ctrl+click on the current row),
// telling nothing; with LVIS_FOCUSED in the mask too, a click tells nothing at all.
class ListCtrl {
public:
    ListCtrl(HWND hwnd, CListCtrl& list);
    HWND hwnd() const { return m_hwnd; }
    CListCtrl& list() const { return m_list; }

    void insertColumn(int column, const std::string& title, int width);
    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    // The number of rows changed; every row shown is drawn again.
    void setRowCount(int count);
    void redrawRows(int first, int last);
    void redrawAll();
    // The list control's selection becomes the view's.
    void showSelection();
    // The list control's current row becomes the view's focused row and the start of its
    // next Shift selection.
    void showCurrent();
    void scrollTo(int row);

    // The view's notifications, from the window that owns it; true when handled, with
    // the result in *result.
    bool onNotify(const NMHDR& header, LRESULT* result);

private:
    // The person selected or deselected rows first to last (-1: every row).
    void selectFromView(int first, int last, bool selected);

    HWND m_hwnd;
    CListCtrl& m_list;
    bool m_pushing = false;      // the view's notifications echo our own changes
    mutable std::wstring m_cell; // the text the view last asked for, alive until it asks again
};
