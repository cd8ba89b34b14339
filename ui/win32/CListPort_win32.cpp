// The list port on Win32: each call goes to the list's view (ListCtrl), an owner-data list
// view that asks the dialog's list control for its cells and shows its selection.
#include "dialog/CListCtrl.h"
#include "dialog/CListPort.h"
#include "ui/win32/ListCtrl.h"
#include <windows.h>

void CListPort::RowsAppended(int, int nCount)
{
    m_pView->setRowCount(nCount);
}

void CListPort::RowsRemoved(const RowRanges&, int nCount)
{
    m_pView->setRowCount(nCount);
}

void CListPort::RowsChanged(int nFirst, int nLast)
{
    m_pView->redrawRows(nFirst, nLast);
}

void CListPort::ColumnChanged(int)
{
    m_pView->redrawAll();
}

void CListPort::ShowSelection()
{
    m_pView->showSelection();
}

void CListPort::ShowCurrent()
{
    m_pView->showCurrent();
}

void CListPort::ScrollTo(int nRow)
{
    m_pView->scrollTo(nRow);
}

void CListPort::InsertColumn(int nColumn, const std::string& strTitle, int nWidth)
{
    m_pView->insertColumn(nColumn, strTitle, nWidth);
}

int CListPort::GetColumnWidth(int nColumn) const
{
    return m_pView->columnWidth(nColumn);
}

void CListPort::SetColumnWidth(int nColumn, int nWidth)
{
    m_pView->setColumnWidth(nColumn, nWidth);
}

void CListPort::TakeFocus()
{
    SetFocus(m_pView->hwnd());
}
