#pragma once
#include "dialog/RowRanges.h"
#include <QItemSelectionModel>

class CListCtrl;

// The list's selection as Qt's view works it: the dialog's list control (CListCtrl) holds
// the selected rows as ranges, which the view paints through its delegate; Qt's own
// selection model would keep every range as two persistent indexes that each row removal
// renumbers.
//
// Every change Qt makes, from the mouse and the keys, comes through select() and
// setCurrentIndex(), whose flags keep their meaning, and goes up to CListCtrl::
// OnViewChanged: a selection made with Current replaces the one made with Current before
// it (Shift+arrow stretching a block from its anchor), so the selection from before that
// block is kept here while the person stretches it.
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

    RowSelectionModel(CListCtrl& list, QAbstractItemModel* model, QObject* parent = nullptr);

    const RowRanges& rows() const;
    bool isRowSelected(int row) const { return rows().contains(row); }
    // The number of selected rows, counted once after each change.
    int selectedCount() const;
    // The list control's selection changed: it is shown, and the next Shift+arrow
    // starts from it.
    void shown();
    // While set, changes of the selection and the current index are the list's own (or
    // Qt's as the model resets), not the person's.
    void setQuiet(bool quiet) { m_quiet = quiet; }

    // The current cell is always in the first column: the list moves from row to row.
    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override;
    void select(const QModelIndex& index, SelectionFlags command) override;
    void select(const QItemSelection& selection, SelectionFlags command) override;
    // Qt empties its own selection as the model resets: the list control's stays.
    void reset() override;

signals:
    void rowsChanged();

private:
    void changed();
    void mirrorToBase();

    CListCtrl& m_list;
    RowRanges m_base;         // the selection before the last selection made with Current
    mutable int m_count = -1; // rows selected, or -1 until asked
    bool m_quiet = false;
};
