#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <string>
#include <utility>
#include <vector>

// The rows of the file list, held in our own storage: the item data of each row and,
// unless an owner draws the cells, its three cell texts (byte strings, shown as UTF-8
// with replacement characters where they are not valid). The view asks only for the
// rows it shows.
class CellSource;

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 3;

    explicit ListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setColumnTitle(int column, const QString& title);
    // From now on the cells' texts come from source, and setCellText only tells the view
    // that a cell changed.
    void setCellSource(CellSource* source) { m_source = source; }
    void insertRowAt(int row, const std::string& text0);
    // Appends a row that the view hears of only at announceAppendedRows(), so a drop of
    // a thousand files is one insertion for Qt rather than a thousand.
    void appendRowQuietly(const std::string& text0);
    void announceAppendedRows();
    // Rows held, the ones not yet announced included.
    int storedRowCount() const { return static_cast<int>(m_rows.size() + m_tail.size()); }
    // Removes the rows of each (first, last) range, ranges ascending and apart; one
    // removal signal per range, from the bottom up, and each row moved at most twice.
    void removeRowRanges(const std::vector<std::pair<int, int>>& ranges);
    // The same in one reset of the model, for when the ranges are too many to signal.
    void removeRowRangesAtOnce(const std::vector<std::pair<int, int>>& ranges);
    void removeAllRows();
    std::string cellText(int row, int column) const;
    void setCellText(int row, int column, const std::string& text);
    int itemData(int row) const { return rowAt(row).data; }
    void setItemData(int row, int data);
    // Tells the view that these cells changed at their owner.
    void noteCellsChanged(int firstRow, int lastRow, int column);

    // Between beginUpdate() and endUpdate() cell changes are gathered and announced to
    // the view once, as one rectangle, instead of one signal per cell.
    void beginUpdate();
    void endUpdate();
    // Tells the view now what an update has gathered so far.
    void announceChanges();

private:
    using Texts = std::array<std::string, kColumns>;
    // Eight bytes a row: a million rows are in every list that scrolls, but their texts
    // are kept here only where no owner draws the cells.
    struct Row {
        int data = 0;
        int texts = -1; // index into m_texts, or -1
    };
    Row makeRow(const std::string& text0);
    // While ranges are being removed, the rows below the range at hand wait in m_tail,
    // last row first; otherwise m_tail is empty.
    Row& rowAt(int row);
    const Row& rowAt(int row) const;
    void noteChanged(int row, int column);

    std::vector<Row> m_rows;
    std::vector<Row> m_tail;
    std::vector<Texts> m_texts; // the cells of rows that keep their own, never reused
    int m_unannounced = 0;      // rows at the end of m_rows that the view has not heard of
    QStringList m_titles;
    CellSource* m_source = nullptr;
    int m_updateDepth = 0;
    int m_dirtyTop = -1, m_dirtyBottom = -1, m_dirtyLeft = -1, m_dirtyRight = -1;
};
