/*
 * Feeds a Qt table view from the list control, reading each cell's text when the view asks and
 * storing only a row count and the column titles. The list control changes first; a notification
 * method then brings the count and the view up to date. Until that is done the two number their
 * rows differently, so data() passes each view row through listRow().
 */
#include "ui/qt/ListModel.h"
#include "dialog/CListCtrl.h"
#include "dialog/RowRanges.h"
#include <algorithm>

ListModel::ListModel(const CListCtrl& list, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_titles(kColumns)
{
}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const int row = listRow(index.row());
    // The list control may already hold fewer rows than the view was told of, so its own count is
    // the limit here.
    if (row < 0 || row >= m_list.GetItemCount())
        return {};
    const std::string text = m_list.GetCellText(row, index.column());
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
        return m_titles[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ListModel::setColumnTitle(int column, const QString& title)
{
    m_titles[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void ListModel::rowsAppended(int from, int count)
{
    if (count <= from)
        return;
    beginInsertRows({}, from, count - 1);
    m_rows = count;
    endInsertRows();
}

// Subtracts the leaving rows above the given one. With ranges 2-3 and 7-8 still in the view, row 8
// gives -1 and row 9 gives 9 - 4 = 5. The early break relies on ascending ranges.
int ListModel::listRow(int row) const
{
    if (m_leaving == nullptr)
        return row;
    int above = 0;
    for (std::size_t i = 0; i < m_leavingCount; ++i) {
        const auto [first, last] = m_leaving->ranges()[i];
        if (row < first)
            break;
        if (row <= last)
            return -1;
        above += last - first + 1;
    }
    return row - above;
}

void ListModel::rowsRemoved(const RowRanges& removed)
{
    m_leaving = &removed;
    // Going from the bottom up keeps the numbers of the ranges still to come valid.
    for (std::size_t i = removed.ranges().size(); i-- > 0;) {
        m_leavingCount = i + 1;
        const int first = removed.ranges()[i].first;
        const int last = std::min(removed.ranges()[i].second, m_rows - 1);
        if (first > last)
            continue;
        beginRemoveRows({}, first, last);
        m_rows -= last - first + 1;
        // Lowered between begin and end, so slots run by either signal read rows by the numbering
        // that holds at that moment.
        m_leavingCount = i;
        endRemoveRows();
    }
    m_leaving = nullptr;
}

void ListModel::rowsRemovedAtOnce(int count)
{
    beginResetModel();
    m_rows = count;
    endResetModel();
}

void ListModel::cellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    lastRow = std::min(lastRow, m_rows - 1);
    if (firstRow < 0 || firstRow > lastRow)
        return;
    emit dataChanged(index(firstRow, firstColumn), index(lastRow, lastColumn), {Qt::DisplayRole});
}
