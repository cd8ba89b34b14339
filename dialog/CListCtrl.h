#pragma once
#include "dialog/ListView.h"
#include <string>
#include <vector>

class CellSource;

// The file list as the dialog sees it: rows that carry item data and draw their cells from
// their owner, several of them selected, one of them current. A command that changes many
// rows runs inside a CUpdate, which the toolkit may use to tell the view of them once.
class CListCtrl {
public:
    // The toolkit's list view that this control drives; it lives as long as the window.
    void Attach(ListView* pView) { m_pView = pView; }

    void InsertColumn(int nColumn, const std::string& strTitle, int nWidth);
    int GetColumnCount() const;
    int GetColumnWidth(int nColumn) const;
    void SetColumnWidth(int nColumn, int nWidth);
    // Makes the list owner-drawn; the owner outlives the list's use.
    void SetCellSource(CellSource* pSource);

    int GetItemCount() const;
    void InsertItem(int nItem);
    void SetItemText(int nItem, int nColumn, const std::string& strText);
    int GetItemData(int nItem) const;
    void SetItemData(int nItem, int nData);
    void DeleteItem(int nItem);
    void DeleteAllItems();
    // Deletes every row from nItem to the end.
    void DeleteItemsFrom(int nItem);

    bool IsItemSelected(int nItem) const;
    // Selects or deselects one row; the current row stays where it is.
    void SetItemSelected(int nItem, bool bSelected);
    // Every selected row, ascending.
    std::vector<int> GetSelectedItems() const;
    // Makes nItem the current row (-1: none) without changing the selection.
    void SetCurrentItem(int nItem);
    // Makes nItem the current row at once, even inside an update, and scrolls it into view.
    void ShowItem(int nItem);
    // Two rows exchanged their contents: the current row goes with its contents.
    void CurrentFollowsSwap(int nItem1, int nItem2);

    // Inside an update: tells the view now of the cells changed so far.
    void AnnounceChanges();
    // The owner's cells of this row changed.
    void ItemChanged(int nItem);
    // Every cell of an owner-drawn column changed.
    void ColumnChanged(int nColumn);
    void SetFocus();

    class CUpdate {
    public:
        explicit CUpdate(CListCtrl& list) : m_list(list) { m_list.BeginUpdate(); }
        ~CUpdate() { m_list.EndUpdate(); }
        CUpdate(const CUpdate&) = delete;
        CUpdate& operator=(const CUpdate&) = delete;

    private:
        CListCtrl& m_list;
    };

private:
    void BeginUpdate();
    void EndUpdate();

    ListView* m_pView = nullptr;
};
