// The list port in Qt: each call goes to the list's view (ListCtrl), a QTableView whose
// model and selection model read the dialog's list control.
#include "dialog/CListPort.h"
#include "ui/qt/ListCtrl.h"

void CListPort::RowsAppended(int nFrom, int nCount)
{
    m_pView->rowsAppended(nFrom, nCount);
}

void CListPort::RowsRemoved(const RowRanges& removed, int nCount)
{
    m_pView->rowsRemoved(removed, nCount);
}

void CListPort::RowsChanged(int nFirst, int nLast)
{
    m_pView->rowsChanged(nFirst, nLast);
}

void CListPort::ColumnChanged(int nColumn)
{
    m_pView->columnChanged(nColumn);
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
    m_pView->scrollTo(m_pView->model()->index(nRow, 0));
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
    m_pView->setFocus();
}
