#include "dialog/CListCtrl.h"

void CListCtrl::InsertColumn(int nColumn, const std::string& strTitle, int nWidth)
{
    m_pView->insertColumn(nColumn, strTitle, nWidth);
}

int CListCtrl::GetColumnCount() const
{
    return m_pView->columnCount();
}

int CListCtrl::GetColumnWidth(int nColumn) const
{
    return m_pView->columnWidth(nColumn);
}

void CListCtrl::SetColumnWidth(int nColumn, int nWidth)
{
    m_pView->setColumnWidth(nColumn, nWidth);
}

void CListCtrl::SetCellSource(CellSource* pSource)
{
    m_pView->setCellSource(pSource);
}

int CListCtrl::GetItemCount() const
{
    return m_pView->itemCount();
}

void CListCtrl::InsertItem(int nItem)
{
    m_pView->insertItem(nItem);
}

void CListCtrl::SetItemText(int nItem, int nColumn, const std::string& strText)
{
    m_pView->setItemText(nItem, nColumn, strText);
}

int CListCtrl::GetItemData(int nItem) const
{
    return m_pView->itemData(nItem);
}

void CListCtrl::SetItemData(int nItem, int nData)
{
    m_pView->setItemData(nItem, nData);
}

void CListCtrl::DeleteItem(int nItem)
{
    m_pView->deleteItem(nItem);
}

void CListCtrl::DeleteAllItems()
{
    m_pView->deleteAllItems();
}

void CListCtrl::DeleteItemsFrom(int nItem)
{
    m_pView->deleteItemsFrom(nItem);
}

bool CListCtrl::IsItemSelected(int nItem) const
{
    return m_pView->isItemSelected(nItem);
}

void CListCtrl::SetItemSelected(int nItem, bool bSelected)
{
    m_pView->setItemSelected(nItem, bSelected);
}

std::vector<int> CListCtrl::GetSelectedItems() const
{
    return m_pView->selectedItems();
}

void CListCtrl::SetCurrentItem(int nItem)
{
    m_pView->setCurrentItem(nItem);
}

void CListCtrl::ShowItem(int nItem)
{
    m_pView->showItem(nItem);
}

void CListCtrl::CurrentFollowsSwap(int nItem1, int nItem2)
{
    m_pView->currentFollowsSwap(nItem1, nItem2);
}

void CListCtrl::AnnounceChanges()
{
    m_pView->announceChanges();
}

void CListCtrl::ItemChanged(int nItem)
{
    m_pView->itemChanged(nItem);
}

void CListCtrl::ColumnChanged(int nColumn)
{
    m_pView->columnChanged(nColumn);
}

void CListCtrl::SetFocus()
{
    m_pView->takeFocus();
}

void CListCtrl::BeginUpdate()
{
    m_pView->beginUpdate();
}

void CListCtrl::EndUpdate()
{
    m_pView->endUpdate();
}
