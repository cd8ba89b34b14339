/*
 * Translates Qt's selection commands into row ranges and hands them to the list control, which
 * owns the result. A command from the view is worked out in select(), passed to OnViewChanged,
 * then read back by changed(), which refreshes the base class's copy and emits rowsChanged.
 * Changes made by the list control itself enter through shown(). While m_quiet is set, commands
 * reach the base class alone.
 */
#include "ui/qt/RowSelectionModel.h"
#include "dialog/CListCtrl.h"
#include <algorithm>

RowSelectionModel::RowSelectionModel(CListCtrl& list, QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent), m_list(list)
{
}

const RowRanges& RowSelectionModel::rows() const
{
    return m_list.GetSelection();
}

int RowSelectionModel::selectedCount() const
{
    if (m_count < 0)
        m_count = rows().count();
    return m_count;
}

void RowSelectionModel::shown()
{
    m_base = rows();
    changed();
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
    for (const auto& [first, last] : rows().ranges()) {
        // Breaking at the first range past the model's rows relies on ascending order.
        if (static_cast<std::size_t>(mirror.size()) == kMirroredRanges || first >= rowCount)
            break;
        mirror.append(QItemSelectionRange(rowsModel->index(first, 0),
                                          rowsModel->index(std::min(last, rowCount - 1), lastColumn)));
    }
    // The qualified call skips the override, which would report the copy to the list control as a
    // new selection.
    QItemSelectionModel::select(mirror, ClearAndSelect);
}

void RowSelectionModel::setCurrentIndex(const QModelIndex& index, SelectionFlags command)
{
    // The base class calls the virtual select() with this command, so the selection is reported
    // before the current row.
    QItemSelectionModel::setCurrentIndex(index.isValid() ? index.siblingAtColumn(0) : index, command);
    if (m_quiet)
        return;
    // A move without Shift makes the new current row the start of the next Shift selection.
    const int row = index.isValid() ? index.row() : -1;
    m_list.OnViewChanged(std::nullopt, row, (command & Current) ? -1 : row);
}

void RowSelectionModel::select(const QModelIndex& index, SelectionFlags command)
{
    select(QItemSelection(index, index), command);
}

void RowSelectionModel::select(const QItemSelection& selection, SelectionFlags command)
{
    if (command == NoUpdate)
        return;
    if (m_quiet) {
        QItemSelectionModel::select(selection, command);
        return;
    }
    std::vector<RowRanges::Range> ranges;
    ranges.reserve(static_cast<std::size_t>(selection.size()));
    for (const QItemSelectionRange& range : selection) {
        if (range.isValid())
            ranges.emplace_back(range.top(), range.bottom());
    }
    const RowRanges picked = RowRanges::FromRanges(std::move(ranges));
    RowRanges selected = rows();
    if (command & Clear) {
        m_base.clear();
        selected.clear();
    }
    if (command & (Toggle | Select | Deselect)) {
        if (command & Current)
            selected = m_base;
        else
            m_base = selected;
        // With m_base at row 2, Select with Current on 5-7 gives 2 and 5-7; a following one on 5-6
        // starts from m_base again and gives 2 and 5-6, so row 7 drops out.
        if (selected.empty() && !(command & (Toggle | Deselect))) {
            selected = picked;
        } else {
            for (const auto& [first, last] : picked.ranges()) {
                if (command & Toggle)
                    selected.toggle(first, last);
                else if (command & Deselect)
                    selected.remove(first, last);
                else
                    selected.add(first, last);
            }
        }
    }
    // Must precede changed(), which reads the selection back from the list control.
    m_list.OnViewChanged(std::move(selected), m_list.GetCurrentItem());
    changed();
}

void RowSelectionModel::reset()
{
    // The base reset clears through the virtual methods; being quiet keeps that from emptying the
    // list control's selection. The earlier value is restored because the caller may have set it
    // already.
    const bool quiet = m_quiet;
    m_quiet = true;
    QItemSelectionModel::reset();
    m_quiet = quiet;
}
