/*
 * Describes single cells and column headers of the list to assistive technology. Each part holds
 * only a guarded pointer to the list and its position, and reads text, geometry and state from the
 * list when asked. isValid() comes before those reads, since a part can outlast its list or its
 * row.
 */
#include "ui/qt/ListAccessibleCell.h"
#include "ui/qt/ListAccessible.h"
#include "ui/qt/ListCtrl.h"
#include <QHeaderView>

namespace {
QRect OnScreen(const QWidget* widget, const QRect& rect)
{
    return QRect(widget->mapToGlobal(rect.topLeft()), rect.size());
}
} // namespace

bool ListPartAccessible::isValid() const
{
    // The guarded pointer turns null when the list is destroyed, so it is tested before the model
    // is reached.
    return m_list && m_column < m_list->model()->columnCount();
}

QWindow* ListPartAccessible::window() const
{
    return m_list ? m_list->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ListPartAccessible::parent() const
{
    // Qt returns the interface it already keeps for the list, which lets
    // ListAccessible::indexOfChild() compare it with itself.
    return QAccessible::queryAccessibleInterface(m_list);
}

bool ListCellAccessible::isValid() const
{
    return ListPartAccessible::isValid() && m_row < m_list->model()->rowCount();
}

QString ListCellAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name || !isValid())
        return {};
    return m_list->model()->index(m_row, m_column).data().toString();
}

QRect ListCellAccessible::rect() const
{
    if (!isValid())
        return {};
    // visualRect() answers in the viewport's coordinates, so the viewport, not the list, maps it
    // to the screen.
    return OnScreen(m_list->viewport(), m_list->visualRect(m_list->model()->index(m_row, m_column)));
}

QAccessible::State ListCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // The current row is the list's focus; its first cell stands for it.
    const QModelIndex current = m_list->currentIndex();
    state.focused = current.row() == m_row && current.column() == m_column && m_list->hasFocus();
    const QRect cell = m_list->visualRect(m_list->model()->index(m_row, m_column));
    // A cell scrolled out of view still exists and can be selected, so it is marked unseen rather
    // than invalid.
    if (!m_list->viewport()->rect().intersects(cell))
        state.invisible = state.offscreen = true;
    return state;
}

void* ListCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

bool ListCellAccessible::isSelected() const
{
    return isValid() && m_list->rowSelection().isRowSelected(m_row);
}

QList<QAccessibleInterface*> ListCellAccessible::columnHeaderCells() const
{
    QAccessibleInterface* list = parent();
    // A column's number is also its header's child number: with 4 columns, child(2) computes row 2
    // / 4 - 1 = -1, the header row.
    QAccessibleInterface* header = list ? list->child(m_column) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QString ListHeaderAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name || !isValid())
        return {};
    return m_list->model()->headerData(m_column, Qt::Horizontal, Qt::DisplayRole).toString();
}

QRect ListHeaderAccessible::rect() const
{
    if (!isValid())
        return {};
    const QHeaderView* header = m_list->horizontalHeader();
    // The section's position allows for sideways scrolling, so its left edge can be negative.
    const QRect section(header->sectionViewportPosition(m_column), 0, header->sectionSize(m_column),
                        header->height());
    return OnScreen(header->viewport(), section);
}

QAccessible::State ListHeaderAccessible::state() const
{
    QAccessible::State state;
    // Validity comes first, as the next test uses the list's pointer.
    if (!isValid())
        state.invalid = true;
    else if (m_list->horizontalHeader()->isHidden())
        state.invisible = true;
    return state;
}
