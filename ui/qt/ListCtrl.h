#pragma once
#include "dialog/CellSource.h"
#include "dialog/ListView.h"
#include "dialog/PendingDeletions.h"
#include "ui/qt/ListModel.h"
#include "ui/qt/RowSelectionModel.h"
#include <QTableView>
#include <string>
#include <vector>

// The file list: a report view over ListModel. Several rows can be selected, the
// selection stays visible while another control has the focus, rows are never sorted
// or edited, and every row has the same height. A flat table finds a row from its
// number (a tree view searches its items for it), so a keystroke costs the same over a
// thousand rows as over a million; the selection is a RowSelectionModel, whole rows kept
// as ranges, and the arrow keys move between rows only.
//
// A command that changes many rows runs inside an Update: cell changes, row deletions
// and selection changes are then kept here and told to the view once at its end, since
// Qt's per-row signals cost time in the number of rows for each change.
class ListCtrl : public QTableView, public ListView {
    Q_OBJECT

public:
    explicit ListCtrl(QWidget* parent = nullptr);

    void insertColumn(int column, const std::string& title, int width) override;
    int columnCount() const override { return ListModel::kColumns; }
    int columnWidth(int column) const override { return QTableView::columnWidth(column); }
    void setColumnWidth(int column, int width) override { QTableView::setColumnWidth(column, width); }
    // Makes the list owner-drawn: see CellSource. The owner outlives the list's use.
    void setCellSource(CellSource* source) override { m_model.setCellSource(source); }

    int itemCount() const override { return m_model.storedRowCount() - m_pendingDeletes.size(); }
    // Inserts a row at `row` showing text in column 0; the other cells are empty. In an
    // owner-drawn list the owner gives every cell, text included.
    void insertItem(int row, const std::string& text);
    void insertItem(int row) override { insertItem(row, {}); }
    std::string itemText(int row, int column) const;
    void setItemText(int row, int column, const std::string& text) override;
    int itemData(int row) const override;
    void setItemData(int row, int data) override;
    // Deletes one row; the rows below move up one place.
    void deleteItem(int row) override;
    void deleteAllItems() override;
    void deleteItemsFrom(int row) override;

    // The selection as the view shows it (inside an update, as it was when the update began).
    const RowSelectionModel& rowSelection() const { return *m_rowSelection; }
    // The first selected row after `after` (-1 to start from the top), or -1.
    int nextSelectedItem(int after) const;
    bool isItemSelected(int row) const override;
    void setItemSelected(int row, bool selected) override;
    std::vector<int> selectedItems() const override;

    // The current (focused) row, where the next arrow key, Shift+arrow or Delete acts, or -1.
    int currentItem() const;
    // Makes row the current row (-1: none) and the start of the next Shift+arrow
    // selection, without changing the selection; the view scrolls it into sight.
    void setCurrentItem(int row) override;
    void showItem(int row) override;
    void currentFollowsSwap(int row1, int row2) override;

    // Inside an update: tells the view now about the cells changed so far, so that long
    // work can be seen as it goes.
    void announceChanges() override { m_model.announceChanges(); }
    void itemChanged(int row) override;
    // Every cell of an owner-drawn column changed: the view is told of the rows it shows,
    // and asks for the others when they come into sight.
    void columnChanged(int column) override;
    void takeFocus() override { setFocus(); }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // Assistive technology hears of the current row and of selection changes from us, in
    // our own numbering of cells (see ListAccessible), rather than from QTableView.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The row's cells from the first column's left to the last column's right, in the
    // viewport's coordinates.
    QRect rowRect(int row) const;
    void announceSelection();
    void applyCurrentItem(int row);
    void beginUpdate() override;
    void endUpdate() override;
    // Makes the waiting deletions happen when `row` is at or below one.
    void flushDeletesFrom(int row) const;
    void flushDeletes();
    void removeRanges(const RowRanges& removed);
    void loadSelection() const;
    void storeSelection();

    ListModel m_model;
    RowSelectionModel* m_rowSelection;
    int m_updateDepth = 0;
    PendingDeletions m_pendingDeletes;
    // During an update, once the command changes the selection: one flag per row, the
    // selection as the command sees it, so that each change costs the same anywhere.
    mutable std::vector<char> m_selection;
    mutable bool m_selectionLoaded = false;
    bool m_selectionChanged = false;
    // During an update: the current row to set at its end, or kNoPendingCurrent.
    static constexpr int kNoPendingCurrent = -2;
    int m_pendingCurrent = kNoPendingCurrent;
    bool m_movingCurrentOnly = false;
    // From a Ctrl+press to its release: Select or Deselect, what the press did to its row
    // and what dragging does to the rows swept.
    mutable QItemSelectionModel::SelectionFlags m_ctrlDragCommand = QItemSelectionModel::NoUpdate;
    // The current row when the selection last changed, and whether it was selected then.
    int m_announcedRow = -1;
    bool m_announcedSelected = false;
};
