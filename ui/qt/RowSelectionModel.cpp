#include "ui/qt/RowSelectionModel.h"

RowSelectionModel::RowSelectionModel(QAbstractItemModel* model, QObject* parent) : QItemSelectionModel(model, parent)
{
}

void RowSelectionModel::setRows(RowRanges rows)
{
    m_base = rows;
    m_selected = std::move(rows);
    emit rowsChanged();
}

void RowSelectionModel::insertRows(int row, int count)
{
    m_base.insertRows(row, count);
    m_selected.insertRows(row, count);
}

void RowSelectionModel::setCurrentIndex(const QModelIndex& index, SelectionFlags command)
{
    QItemSelectionModel::setCurrentIndex(index.isValid() ? index.siblingAtColumn(0) : index, command);
}

void RowSelectionModel::select(const QModelIndex& index, SelectionFlags command)
{
    select(QItemSelection(index, index), command);
}

void RowSelectionModel::select(const QItemSelection& selection, SelectionFlags command)
{
    if (command == NoUpdate)
        return;
    std::vector<RowRanges::Range> ranges;
    ranges.reserve(static_cast<std::size_t>(selection.size()));
    for (const QItemSelectionRange& range : selection) {
        if (range.isValid())
            ranges.emplace_back(range.top(), range.bottom());
    }
    const RowRanges rows = RowRanges::FromRanges(std::move(ranges));
    if (command & Clear) {
        m_base.clear();
        m_selected.clear();
    }
    if (!(command & (Toggle | Select | Deselect))) {
        emit rowsChanged();
        return;
    }
    if (command & Current)
        m_selected = m_base;
    else
        m_base = m_selected;
    if (m_selected.empty() && !(command & (Toggle | Deselect))) {
        m_selected = rows;
    } else {
        for (const auto& [first, last] : rows.ranges()) {
            if (command & Toggle)
                m_selected.toggle(first, last);
            else if (command & Deselect)
                m_selected.remove(first, last);
            else
                m_selected.add(first, last);
        }
    }
    emit rowsChanged();
}

void RowSelectionModel::clearRows()
{
    if (m_selected.empty() && m_base.empty())
        return;
    m_base.clear();
    m_selected.clear();
    emit rowsChanged();
}

void RowSelectionModel::clear()
{
    QItemSelectionModel::clear();
    clearRows();
}

void RowSelectionModel::reset()
{
    QItemSelectionModel::reset();
    clearRows();
}
