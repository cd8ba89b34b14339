/*
 * Holds the cell texts and tells the views of every change, with the begin and end calls that Qt
 * requires around changes to the row vector. Cell writes go through noteChanged(), which signals
 * at once or, inside an update, grows one rectangle of changed cells that the outermost
 * endUpdate() signals. Each beginUpdate() needs its endUpdate(), or cell changes stay unannounced.
 */
#include "platform/ListModel.h"
#include <algorithm>

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent), m_titles(kColumns) {}

int ListModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so under a valid parent there are no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    // The tooltip gives the same text, so a cell cut short by the view can be read in full.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const std::string& text = m_rows[index.row()].cells[index.column()];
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
    beginInsertRows({}, row, row);
    Row r;
    r.cells[0] = text0;
    // row may be anything from 0 to the row count; the row count itself appends.
    m_rows.insert(m_rows.begin() + row, std::move(r));
    endInsertRows();
}

void ListModel::removeRowAt(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ListModel::removeAllRows()
{
    // With no rows, the last row passed below would be -1, which beginRemoveRows does not accept.
    if (m_rows.empty())
        return;
    beginRemoveRows({}, 0, static_cast<int>(m_rows.size()) - 1);
    m_rows.clear();
    // clear() keeps the capacity, so a long list's memory is given back separately.
    m_rows.shrink_to_fit();
    endRemoveRows();
}

void ListModel::setCellText(int row, int column, const std::string& text)
{
    m_rows[row].cells[column] = text;
    noteChanged(row, column);
}

void ListModel::beginUpdate()
{
    ++m_updateDepth;
}

void ListModel::endUpdate()
{
    // Inner updates leave the signal to the outermost one; a negative m_dirtyTop means that no
    // cell changed.
    if (--m_updateDepth > 0 || m_dirtyTop < 0)
        return;
    const QModelIndex topLeft = index(m_dirtyTop, m_dirtyLeft);
    const QModelIndex bottomRight = index(m_dirtyBottom, m_dirtyRight);
    // Cleared before the signal, so that an update begun by a slot starts its own rectangle.
    m_dirtyTop = m_dirtyBottom = m_dirtyLeft = m_dirtyRight = -1;
    emit dataChanged(topLeft, bottomRight, {Qt::DisplayRole});
}

void ListModel::noteChanged(int row, int column)
{
    if (m_updateDepth == 0) {
        const QModelIndex cell = index(row, column);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
        return;
    }
    if (m_dirtyTop < 0) {
        m_dirtyTop = m_dirtyBottom = row;
        m_dirtyLeft = m_dirtyRight = column;
        return;
    }
    // The rectangle can take in unchanged cells: changes at row 2, column 0 and row 7, column 1
    // are signalled as rows 2 to 7, columns 0 to 1.
    m_dirtyTop = std::min(m_dirtyTop, row);
    m_dirtyBottom = std::max(m_dirtyBottom, row);
    m_dirtyLeft = std::min(m_dirtyLeft, column);
    m_dirtyRight = std::max(m_dirtyRight, column);
}
