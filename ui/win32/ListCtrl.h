#pragma once
#include "dialog/ListView.h"
#include "dialog/PendingDeletions.h"
#include <string>
#include <vector>
#include <windows.h>

class CellSource;

// The file list over a report list view with LVS_OWNERDATA: the view holds no rows, only
// their number, and asks for the cells it shows (LVN_GETDISPINFO). The rows, their item
// data and their selection live here, as the dialog sees them; the view's selection
// follows ours, and a click or a key in the view tells ours.
//
// A command that changes many rows runs inside an update: deletions that come from the
// bottom up wait and happen in one pass, and the view hears of the rows and the selection
// once at the end.
class ListCtrl : public ListView {
public:
    explicit ListCtrl(HWND hwnd);
    HWND hwnd() const { return m_hwnd; }

    void insertColumn(int column, const std::string& title, int width) override;
    int columnCount() const override { return m_columns; }
    int columnWidth(int column) const override;
    void setColumnWidth(int column, int width) override;
    void setCellSource(CellSource* source) override { m_source = source; }

    int itemCount() const override { return static_cast<int>(m_rows.size()) - m_pendingDeletes.size(); }
    void insertItem(int row) override;
    void setItemText(int row, int column, const std::string& text) override;
    int itemData(int row) const override;
    void setItemData(int row, int data) override;
    void deleteItem(int row) override;
    void deleteAllItems() override;
    void deleteItemsFrom(int row) override;

    bool isItemSelected(int row) const override;
    void setItemSelected(int row, bool selected) override;
    std::vector<int> selectedItems() const override;
    int currentItem() const;
    void setCurrentItem(int row) override;
    void showItem(int row) override;
    void currentFollowsSwap(int row1, int row2) override;

    void itemChanged(int row) override;
    void columnChanged(int column) override;
    void announceChanges() override;
    void takeFocus() override { SetFocus(m_hwnd); }

    void beginUpdate() override { ++m_updateDepth; }
    void endUpdate() override;

    // The view's notifications, from the window that owns it; true when handled, with
    // the result in *result.
    bool onNotify(const NMHDR& header, LRESULT* result);

private:
    struct Row {
        int data = 0;
        bool selected = false;
        std::vector<std::string> texts; // only without a cell source
    };
    void flushDeletesFrom(int row) const;
    void flushDeletes();
    // Tells the view of the rows, the selection and the current row we hold.
    void pushAll();
    void pushSelection(int row);
    void pushCurrent();
    void fromView(int first, int last, UINT newState);
    std::wstring cellText(int row, int column) const;

    HWND m_hwnd;
    CellSource* m_source = nullptr;
    int m_columns = 0;
    std::vector<Row> m_rows;
    PendingDeletions m_pendingDeletes;
    int m_current = -1;
    int m_updateDepth = 0;
    bool m_changed = false;      // rows or the selection changed inside an update
    bool m_pushing = false;      // the view's notifications echo our own changes
    mutable std::wstring m_cell; // the text the view last asked for, alive until it asks again
};
