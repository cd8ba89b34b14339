#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <cstddef>

class CListCtrl;
class RowRanges;

// The file list's rows as Qt's views see them: the dialog's list control (CListCtrl) holds
// them, and the model asks it for the cells of the rows the view shows (the texts are
// bytes, shown as UTF-8 with replacement characters where they are not valid). The model
// keeps only the number of rows the view has been told of.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 3;

    explicit ListModel(const CListCtrl& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setColumnTitle(int column, const QString& title);
    // Rows from to count - 1 came in at the end.
    void rowsAppended(int from, int count);
    // The rows of `removed` left: one removal signal per range, from the bottom up.
    void rowsRemoved(const RowRanges& removed);
    // The same in one reset of the model, for when the ranges are too many to signal.
    void rowsRemovedAtOnce(int count);
    // Tells the view that these cells changed.
    void cellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn);

private:
    // The row of the list control that a row of the view shows, or -1 for a row that left.
    int listRow(int row) const;

    const CListCtrl& m_list;
    // While rows leave one range at a time: the ranges still in the view, whose rows the
    // list control no longer holds, so that every row reads as the view numbers it.
    const RowRanges* m_leaving = nullptr;
    std::size_t m_leavingCount = 0;
    int m_rows = 0; // the rows the view has been told of
    QStringList m_titles;
};
