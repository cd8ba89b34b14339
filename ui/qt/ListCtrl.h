#pragma once
#include "ui/qt/ListModel.h"
#include "ui/qt/RowSelectionModel.h"
#include <QTableView>
#include <string>
#include <vector>

class CListCtrl;

// The file list's view in Qt, which the dialog's list control (CListCtrl) drives through
// its list port (CListPort_qt.cpp): a report view over ListModel that holds no rows of its
// own. Several rows can be selected, the selection stays visible while another control
// has the focus, rows are never sorted or edited, and every row has the same height. A
// flat table finds a row from its number (a tree view searches its items for it), so a
// keystroke costs the same over a thousand rows as over a million; the selection is the
// list control's, whole rows kept as ranges (RowSelectionModel), and the arrow keys move
// between rows only.
class ListCtrl : public QTableView {
    Q_OBJECT

public:
    explicit ListCtrl(CListCtrl& list, QWidget* parent = nullptr);

    // The dialog's list control, which holds the rows.
    CListCtrl& list() const { return m_list; }
    // What the list control holds, read through it for tests and assistive technology.
    int itemCount() const;
    std::string itemText(int row, int column) const;
    int itemData(int row) const;
    const RowSelectionModel& rowSelection() const { return *m_rowSelection; }
    bool isItemSelected(int row) const;
    std::vector<int> selectedItems() const;
    // The current (focused) row, where the next arrow key, Shift+arrow or Delete acts, or -1.
    int currentItem() const;
    // Selects or deselects a row, or makes one current, through the list control.
    void setItemSelected(int row, bool selected);
    void setCurrentItem(int row);

    // What the list port tells the view (see CListPort).
    void insertColumn(int column, const std::string& title, int width);
    void rowsAppended(int from, int count);
    void rowsRemoved(const RowRanges& removed, int count);
    void rowsChanged(int first, int last);
    // Every cell of a column changed: the view is told of the rows it shows, and asks for
    // the others when they come into sight.
    void columnChanged(int column);
    void showSelection();
    void showCurrent();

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

    CListCtrl& m_list;
    ListModel m_model;
    RowSelectionModel* m_rowSelection;
    bool m_movingCurrentOnly = false;
    // From a Ctrl+press to its release: Select or Deselect, what the press did to its row
    // and what dragging does to the rows swept.
    mutable QItemSelectionModel::SelectionFlags m_ctrlDragCommand = QItemSelectionModel::NoUpdate;
    // The current row when the selection last changed, and whether it was selected then.
    int m_announcedRow = -1;
    bool m_announcedSelected = false;
};
