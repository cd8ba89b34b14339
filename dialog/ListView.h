#pragma once
#include <string>
#include <vector>

class CellSource;

// What the dialog's list control asks of the toolkit's list view: each toolkit's ListCtrl
// is one (ui/qt/ListCtrl.h, ui/win32/ListCtrl.h), and CListCtrl passes its calls on to
// it. Texts are UTF-8; rows and columns count from 0.
class ListView {
public:
    virtual void insertColumn(int column, const std::string& title, int width) = 0;
    virtual int columnCount() const = 0;
    virtual int columnWidth(int column) const = 0;
    virtual void setColumnWidth(int column, int width) = 0;
    // Makes the list owner-drawn; the owner outlives the list's use.
    virtual void setCellSource(CellSource* source) = 0;

    virtual int itemCount() const = 0;
    virtual void insertItem(int row) = 0;
    virtual void setItemText(int row, int column, const std::string& text) = 0;
    virtual int itemData(int row) const = 0;
    virtual void setItemData(int row, int data) = 0;
    virtual void deleteItem(int row) = 0;
    virtual void deleteAllItems() = 0;
    // Deletes every row from `row` to the end.
    virtual void deleteItemsFrom(int row) = 0;

    virtual bool isItemSelected(int row) const = 0;
    // Selects or deselects one row; the current row stays where it is.
    virtual void setItemSelected(int row, bool selected) = 0;
    // Every selected row, ascending.
    virtual std::vector<int> selectedItems() const = 0;
    // Makes row the current row (-1: none) without changing the selection.
    virtual void setCurrentItem(int row) = 0;
    // Makes row the current row at once, even inside an update, and scrolls it into view.
    virtual void showItem(int row) = 0;
    // Two rows exchanged their contents: the current row goes with its contents.
    virtual void currentFollowsSwap(int row1, int row2) = 0;

    // Inside an update: tells the view now of the cells changed so far.
    virtual void announceChanges() = 0;
    // The owner's cells of this row changed.
    virtual void itemChanged(int row) = 0;
    // Every cell of an owner-drawn column changed.
    virtual void columnChanged(int column) = 0;
    virtual void takeFocus() = 0;

    // Between the two, changes may wait to reach the view once at the end (see Update).
    virtual void beginUpdate() = 0;
    virtual void endUpdate() = 0;

    // A command that changes many rows runs inside one.
    class Update {
    public:
        explicit Update(ListView& list) : m_list(list) { m_list.beginUpdate(); }
        ~Update() { m_list.endUpdate(); }
        Update(const Update&) = delete;
        Update& operator=(const Update&) = delete;

    private:
        ListView& m_list;
    };

protected:
    ~ListView() = default;
};
