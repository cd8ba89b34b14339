#pragma once
#include "dialog/CListPort.h"
#include "dialog/RowRanges.h"
#include <optional>
#include <string>
#include <vector>

class CExDlg;

// The file list as the dialog keeps it: the record id of each row in display order, the
// selected rows as ranges, the current row and the start of the next Shift selection. The
// toolkit's view (CListPort) holds none of them: it asks here for what it shows, the cells'
// texts coming from the owner, and tells OnViewChanged of what the person does.
//
// A command that changes many rows runs inside a CUpdate: the view hears of the rows
// appended, the cells, the selection and the current row once, at its end.
class CListCtrl {
public:
    // The owner gives the cells' texts; the tests of the list alone have none.
    explicit CListCtrl(const CExDlg* pOwner) : m_pOwner(pOwner) {}
    CListCtrl(const CListCtrl&) = delete;
    CListCtrl& operator=(const CListCtrl&) = delete;

    // Where the toolkit attaches its view as it makes the window.
    CListPort& GetPort() { return m_Port; }

    void InsertColumn(int nColumn, const std::string& strTitle, int nWidth);
    int GetColumnCount() const { return m_nColumns; }
    int GetColumnWidth(int nColumn) const;
    void SetColumnWidth(int nColumn, int nWidth);

    int GetItemCount() const { return static_cast<int>(m_Ids.size()); }
    // Adds a row at the end that shows the record with this id.
    void AppendItem(int nData);
    int GetItemData(int nItem) const { return m_Ids[static_cast<std::size_t>(nItem)]; }
    // Every row's record id, in display order.
    const std::vector<int>& GetItemsData() const { return m_Ids; }
    // The text of a cell, from the owner (defined with it, in CExDlgFormat.cpp).
    std::string GetCellText(int nItem, int nColumn) const;
    // Deletes these rows in one pass, whatever their number; the rows below move up.
    void DeleteItems(const RowRanges& rows);
    // Deletes every row from nItem to the end.
    void DeleteItemsFrom(int nItem);
    void DeleteAllItems();

    const RowRanges& GetSelection() const { return m_Selection; }
    bool IsItemSelected(int nItem) const { return m_Selection.contains(nItem); }
    // Selects or deselects one row; the current row stays where it is.
    void SetItemSelected(int nItem, bool bSelected);
    // Every selected row, ascending.
    std::vector<int> GetSelectedItems() const { return m_Selection.rows(); }
    // The current (focused) row, where the next arrow key or Delete acts, or -1.
    int GetCurrentItem() const { return m_nCurrent; }
    // Where the next Shift selection starts, or -1.
    int GetAnchorItem() const { return m_nAnchor; }
    // Makes nItem the current row (-1: none) and the start of the next Shift selection,
    // without changing the selection.
    void SetCurrentItem(int nItem);
    // Makes nItem the current row at once, even inside an update, and scrolls it into view.
    void ShowItem(int nItem);
    // Move Up (nStep -1) and Move Down (+1): see MoveSelectedRows.
    void MoveSelected(int nStep);

    // Inside an update: tells the view now of what changed so far.
    void AnnounceChanges();
    // The owner's cells of this row changed.
    void ItemChanged(int nItem);
    // Every cell of a column changed.
    void ColumnChanged(int nColumn);
    void SetFocus() { m_Port.TakeFocus(); }

    // The person changed the selection (nothing: it stays) or the current row in the view,
    // which shows them already. nAnchor -1 keeps the start of the next Shift selection
    // where it is.
    void OnViewChanged(std::optional<RowRanges> selection, int nCurrent, int nAnchor = -1);

    class CUpdate {
    public:
        explicit CUpdate(CListCtrl& list) : m_list(list) { ++m_list.m_nUpdateDepth; }
        ~CUpdate()
        {
            if (--m_list.m_nUpdateDepth == 0)
                m_list.AnnounceChanges();
        }
        CUpdate(const CUpdate&) = delete;
        CUpdate& operator=(const CUpdate&) = delete;

    private:
        CListCtrl& m_list;
    };

private:
    void RowsChanged(int nFirst, int nLast);
    void AnnounceAppended();
    void SelectionChanged();
    void CurrentChanged();

    const CExDlg* m_pOwner;
    CListPort m_Port;
    int m_nColumns = 0;
    std::vector<int> m_Ids;
    RowRanges m_Selection;
    int m_nCurrent = -1;
    int m_nAnchor = -1;
    int m_nUpdateDepth = 0;
    // What waits for the end of the update.
    int m_nAnnouncedRows = 0; // rows the view has heard of
    int m_nDirtyFirst = -1;
    int m_nDirtyLast = -1;
    unsigned m_nDirtyColumns = 0; // one bit a column
    bool m_bSelectionDirty = false;
    bool m_bCurrentDirty = false;
};
