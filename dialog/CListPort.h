#pragma once
#include "dialog/RowRanges.h"
#include <string>

// The toolkit's list view widget, made with the window; each toolkit defines it.
class ListCtrl;

// The toolkit's owner-data list view as CListCtrl drives it. The view holds no rows: it
// knows their number, asks CListCtrl for the cells, the selection and the current row of
// the rows it shows, and tells CListCtrl::OnViewChanged when the person changes the
// selection or the current row. Like CWindowPort, one class whose member functions each
// toolkit defines in one source file that CMake picks (ui/qt/CListPort_qt.cpp,
// ui/win32/CListPort_win32.cpp), with no virtual functions. Texts are UTF-8; rows and
// columns count from 0.
class CListPort {
public:
    // The toolkit's view; it lives as long as the window.
    void Attach(ListCtrl* pView) { m_pView = pView; }
    ListCtrl* GetView() const { return m_pView; }

    // Rows nFrom to nCount - 1 came in at the end.
    void RowsAppended(int nFrom, int nCount);
    // The rows of `removed` (numbered as before) left; nCount rows remain.
    void RowsRemoved(const RowRanges& removed, int nCount);
    // The cells of rows nFirst to nLast changed.
    void RowsChanged(int nFirst, int nLast);
    // Every cell of a column changed.
    void ColumnChanged(int nColumn);
    // Shows the selection that CListCtrl holds now.
    void ShowSelection();
    // Shows the current row that CListCtrl holds now; the next Shift selection starts there.
    void ShowCurrent();
    // Scrolls the row into view.
    void ScrollTo(int nRow);

    void InsertColumn(int nColumn, const std::string& strTitle, int nWidth);
    int GetColumnWidth(int nColumn) const;
    void SetColumnWidth(int nColumn, int nWidth);
    void TakeFocus();

private:
    ListCtrl* m_pView = nullptr;
};
