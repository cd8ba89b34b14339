#pragma once
#include "core/RowRanges.h"
#include <QItemSelectionModel>

// The list's selection, kept as ranges of whole rows. Qt's own selection model keeps
// every range as two persistent indexes, which the model must renumber on each row
// removal: with half of a million rows selected one by one, that was most of a Remove.
// Here the ranges are plain numbers that the list renumbers in one pass, and the view
// paints them through its delegate (isSelected() of the base class stays empty).
//
// Every change Qt makes, from the mouse and the keys, comes through select() (the base
// class's clearSelection() sees its own empty selection and does nothing: clear() and
// select() with Clear empty this one), whose
// flags keep their meaning: a selection made with Current replaces the one made with
// Current before it (Shift+arrow stretching a block from its anchor).
class RowSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    explicit RowSelectionModel(QAbstractItemModel* model, QObject* parent = nullptr);

    const RowRanges& rows() const { return m_selected; }
    bool isRowSelected(int row) const { return m_selected.contains(row); }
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

    RowRanges m_base;     // the selection before the last selection made with Current
    RowRanges m_selected; // what the list shows
};
