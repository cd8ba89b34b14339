#pragma once
#include "dialog/RowRanges.h"
#include <QItemSelectionModel>

// The list's selection, kept as ranges of whole rows. Qt's own selection model keeps
// every range as two persistent indexes, which the model must renumber on each row
// removal: with half of a million rows selected one by one, that was most of a Remove.
// Here the ranges are plain numbers that the list renumbers in one pass, and the view
// paints them through its delegate.
//
// Every change Qt makes, from the mouse and the keys, comes through select(), whose
// flags keep their meaning: a selection made with Current replaces the one made with
// Current before it (Shift+arrow stretching a block from its anchor).
//
// The base class holds a copy of the first kMirroredRanges ranges, so that Qt's own
// queries (isSelected, selectedRows, hasSelection) and its selectionChanged signal are
// right for any selection of that many blocks, a block of a million rows included, and
// clearSelection() empties this one; past that many ranges they see the first ones only.
// The copy costs a few ranges per change, never a pass over the rows.
class RowSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    static constexpr std::size_t kMirroredRanges = 32;

    explicit RowSelectionModel(QAbstractItemModel* model, QObject* parent = nullptr);

    const RowRanges& rows() const { return m_selected; }
    bool isRowSelected(int row) const { return m_selected.contains(row); }
    // The number of selected rows, counted once after each change.
    int selectedCount() const;
    // Replaces the selection; the next Shift+arrow starts from it.
    void setRows(RowRanges rows);
    // Rows came into the model at `row`: the selected rows keep their contents.
    void insertRows(int row, int count);

    // The current cell is always in the first column: the list moves from row to row.
    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override;
    void select(const QModelIndex& index, SelectionFlags command) override;
    void select(const QItemSelection& selection, SelectionFlags command) override;
    void clear() override;
    void reset() override;

signals:
    void rowsChanged();

private:
    void clearRows();
    void changed();
    void mirrorToBase();

    RowRanges m_base;         // the selection before the last selection made with Current
    RowRanges m_selected;     // what the list shows
    mutable int m_count = -1; // rows in m_selected, or -1 until asked
};
