#include "ui/qt/RowSelectionModel.h"
#include <algorithm>

RowSelectionModel::RowSelectionModel(QAbstractItemModel* model, QObject* parent) : QItemSelectionModel(model, parent)
{
}

int RowSelectionModel::selectedCount() const
{
    if (m_count < 0)
        m_count = m_selected.count();
    return m_count;
}

void RowSelectionModel::setRows(RowRanges rows)
{
    m_base = rows;
    m_selected = std::move(rows);
    changed();
}

// Qt has already moved its copy, but stretched any range the new rows came into.
void RowSelectionModel::insertRows(int row, int count)
{
    m_base.insertRows(row, count);
    m_selected.insertRows(row, count);
    m_count = -1;
    mirrorToBase();
}

void RowSelectionModel::changed()
{
    m_count = -1;
    mirrorToBase();
    emit rowsChanged();
}

void RowSelectionModel::mirrorToBase()
{
    const QAbstractItemModel* rowsModel = model();
    const int rowCount = rowsModel->rowCount();
    const int lastColumn = rowsModel->columnCount() - 1;
    QItemSelection mirror;
    for (const auto& [first, last] : m_selected.ranges()) {
        if (static_cast<std::size_t>(mirror.size()) == kMirroredRanges || first >= rowCount)
            break;
        mirror.append(QItemSelectionRange(rowsModel->index(first, 0),
                                          rowsModel->index(std::min(last, rowCount - 1), lastColumn)));
    }
    QItemSelectionModel::select(mirror, ClearAndSelect);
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
        changed();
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
    changed();
}

void RowSelectionModel::clearRows()
{
    if (m_selected.empty() && m_base.empty())
        return;
    m_base.clear();
    m_selected.clear();
    changed();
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
