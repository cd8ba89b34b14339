#include "ui/qt/ListModel.h"
#include "dialog/CellSource.h"
#include <algorithm>

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent), m_titles(kColumns) {}

int ListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : storedRowCount() - m_unannounced;
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const std::string text = cellText(index.row(), index.column());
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

void ListModel::insertRowAt(int row, const std::string& text0)
{
    announceAppendedRows();
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, makeRow(text0));
    endInsertRows();
}

ListModel::Row& ListModel::rowAt(int row)
{
    const auto i = static_cast<std::size_t>(row);
    return i < m_rows.size() ? m_rows[i] : m_tail[m_tail.size() - 1 - (i - m_rows.size())];
}

const ListModel::Row& ListModel::rowAt(int row) const
{
    return const_cast<ListModel*>(this)->rowAt(row);
}

void ListModel::appendRowQuietly(const std::string& text0)
{
    m_rows.push_back(makeRow(text0));
    ++m_unannounced;
}

ListModel::Row ListModel::makeRow(const std::string& text0)
{
    Row r;
    if (m_source == nullptr) {
        r.texts = static_cast<int>(m_texts.size());
        m_texts.emplace_back()[0] = text0;
    }
    return r;
}

std::string ListModel::cellText(int row, int column) const
{
    const Row& r = rowAt(row);
    if (m_source)
        return m_source->cellText(row, column, r.data);
    return m_texts[static_cast<std::size_t>(r.texts)][static_cast<std::size_t>(column)];
}

void ListModel::setItemData(int row, int data)
{
    rowAt(row).data = data;
    if (m_source)
        m_source->itemDataSet(data);
}

void ListModel::announceAppendedRows()
{
    if (m_unannounced == 0)
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + m_unannounced - 1);
    m_unannounced = 0;
    endInsertRows();
}

void ListModel::removeRowRanges(const std::vector<std::pair<int, int>>& ranges)
{
    announceAppendedRows();
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        const auto [first, last] = *range;
        beginRemoveRows({}, first, last);
        while (m_rows.size() > static_cast<std::size_t>(last) + 1) {
            m_tail.push_back(std::move(m_rows.back()));
            m_rows.pop_back();
        }
        m_rows.resize(static_cast<std::size_t>(first));
        endRemoveRows();
    }
    while (!m_tail.empty()) {
        m_rows.push_back(std::move(m_tail.back()));
        m_tail.pop_back();
    }
}

void ListModel::removeRowRangesAtOnce(const std::vector<std::pair<int, int>>& ranges)
{
    announceAppendedRows();
    beginResetModel();
    std::size_t kept = 0;
    auto range = ranges.begin();
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        while (range != ranges.end() && static_cast<std::size_t>(range->second) < row)
            ++range;
        const bool removed = range != ranges.end() && static_cast<std::size_t>(range->first) <= row;
        if (!removed)
            m_rows[kept++] = std::move(m_rows[row]);
    }
    m_rows.resize(kept);
    endResetModel();
}

void ListModel::removeAllRows()
{
    announceAppendedRows();
    if (m_rows.empty())
        return;
    beginRemoveRows({}, 0, static_cast<int>(m_rows.size()) - 1);
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_texts = {};
    endRemoveRows();
}

void ListModel::setCellText(int row, int column, const std::string& text)
{
    const Row& r = rowAt(row);
    if (r.texts >= 0)
        m_texts[static_cast<std::size_t>(r.texts)][static_cast<std::size_t>(column)] = text;
    noteChanged(row, column);
}

void ListModel::noteCellsChanged(int firstRow, int lastRow, int column)
{
    if (firstRow > lastRow)
        return;
    if (m_updateDepth == 0) {
        announceAppendedRows();
        emit dataChanged(index(firstRow, column), index(lastRow, column), {Qt::DisplayRole});
        return;
    }
    noteChanged(firstRow, column);
    noteChanged(lastRow, column);
}

void ListModel::beginUpdate()
{
    ++m_updateDepth;
}

void ListModel::endUpdate()
{
    if (--m_updateDepth > 0)
        return;
    announceChanges();
}

void ListModel::announceChanges()
{
    announceAppendedRows();
    if (m_dirtyTop < 0)
        return;
    // Rows removed in the meantime may have left the rectangle partly past the end.
    m_dirtyBottom = std::min(m_dirtyBottom, rowCount() - 1);
    if (m_dirtyTop > m_dirtyBottom) {
        m_dirtyTop = m_dirtyBottom = m_dirtyLeft = m_dirtyRight = -1;
        return;
    }
    const QModelIndex topLeft = index(m_dirtyTop, m_dirtyLeft);
    const QModelIndex bottomRight = index(m_dirtyBottom, m_dirtyRight);
    m_dirtyTop = m_dirtyBottom = m_dirtyLeft = m_dirtyRight = -1;
    emit dataChanged(topLeft, bottomRight, {Qt::DisplayRole});
}

void ListModel::noteChanged(int row, int column)
{
    if (m_updateDepth == 0) {
        announceAppendedRows();
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
        return;
    }
    if (m_dirtyTop < 0) {
        m_dirtyTop = m_dirtyBottom = row;
        m_dirtyLeft = m_dirtyRight = column;
        return;
    }
    m_dirtyTop = std::min(m_dirtyTop, row);
    m_dirtyBottom = std::max(m_dirtyBottom, row);
    m_dirtyLeft = std::min(m_dirtyLeft, column);
    m_dirtyRight = std::max(m_dirtyRight, column);
}
