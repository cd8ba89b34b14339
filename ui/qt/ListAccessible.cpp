/*
 * Presents a ListCtrl to assistive technology as a table. The factory given to Qt makes one
 * interface per list, and child() turns a child number into a header or cell interface on first
 * request, registers it with Qt and remembers its id in m_children. Lookups by position, by row
 * and column or by focus end in child(), so they share that cache, which the model's signals
 * empty. Counts and selection are read afresh from the model and the row selection, and selecting
 * a row goes back through ListCtrl.
 */
#include "ui/qt/ListAccessible.h"
#include "ui/qt/ListAccessibleCell.h"
#include "ui/qt/ListCtrl.h"
#include <QHeaderView>

namespace {
QAccessibleInterface* MakeListAccessible(const QString& className, QObject* object)
{
    // Null tells Qt that this factory does not serve the class, so it goes on looking elsewhere.
    if (className != QLatin1String(ListCtrl::staticMetaObject.className()))
        return nullptr;
    auto* list = qobject_cast<ListCtrl*>(object);
    return list ? new ListAccessible(list) : nullptr;
}
} // namespace

void ListAccessible::Install()
{
    // The initializer of a function's static runs once, however many lists call this from their
    // constructors.
    static const bool installed = [] {
        QAccessible::installFactory(MakeListAccessible);
        return true;
    }();
    (void)installed;
}

int ListAccessible::CellChild(const ListCtrl& list, int row, int column)
{
    // The added 1 skips the header row. With 4 columns, row 2, column 1 is (2 + 1) * 4 + 1 = 13,
    // and child() reverses it: 13 / 4 - 1 = 2 and 13 % 4 = 1.
    return (row + 1) * list.model()->columnCount() + column;
}

ListAccessible::ListAccessible(ListCtrl* list) : QAccessibleWidget(list, QAccessible::Table)
{
    const QAbstractItemModel* model = list->model();
    const auto forget = [this] { forgetChildren(); };
    // With m_modelWatch as the context, the connections end with this interface, so the lambda
    // cannot run on a dead one.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_modelWatch, forget);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_modelWatch, forget);
    QObject::connect(model, &QAbstractItemModel::modelReset, &m_modelWatch, forget);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, &m_modelWatch, forget);
}

ListAccessible::~ListAccessible()
{
    forgetChildren();
}

ListCtrl* ListAccessible::list() const
{
    return static_cast<ListCtrl*>(widget());
}

void ListAccessible::forgetChildren()
{
    // The map is emptied before any interface is deleted, so no lookup can find an id that is
    // going away. Pointers handed out earlier by child() are dead after this.
    const auto children = std::move(m_children);
    m_children.clear();
    for (const auto& [index, id] : children)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessible::State ListAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiSelectable = true;
    state.extSelectable = true;
    return state;
}

int ListAccessible::childCount() const
{
    return (rowCount() + 1) * columnCount();
}

QAccessibleInterface* ListAccessible::child(int index) const
{
    // This also guards the division below: without columns childCount() is 0, so every index is
    // turned away here.
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const auto known = m_children.find(index); known != m_children.end())
        return QAccessible::accessibleInterface(known->second);
    const int columns = columnCount();
    const int row = index / columns - 1;
    const int column = index % columns;
    QAccessibleInterface* made = row < 0 ? static_cast<QAccessibleInterface*>(new ListHeaderAccessible(list(), column))
                                         : new ListCellAccessible(list(), row, column);
    // Registering hands the interface to Qt, which owns it from then on; only the id is kept, for
    // forgetChildren() to delete it by.
    m_children.emplace(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int ListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr || child->parent() != this)
        return -1;
    const auto* part = static_cast<const ListPartAccessible*>(child);
    // Headers fill the first row of numbers, so a header's number is simply its column.
    if (child->role() == QAccessible::ColumnHeader)
        return part->column();
    return CellChild(*list(), static_cast<const ListCellAccessible*>(part)->rowIndex(), part->column());
}

QAccessibleInterface* ListAccessible::childAt(int x, int y) const
{
    const QPoint global(x, y);
    const QHeaderView* header = list()->horizontalHeader();
    const QPoint inHeader = header->viewport()->mapFromGlobal(global);
    if (header->isVisible() && header->viewport()->rect().contains(inHeader)) {
        // The result is negative where the header has no section, such as right of the last
        // column.
        const int column = header->logicalIndexAt(inHeader);
        return column < 0 ? nullptr : child(column);
    }
    const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(global));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* ListAccessible::focusChild() const
{
    const QModelIndex current = list()->currentIndex();
    return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
}

void* ListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast must come before the conversion to void*, since the table interface is a second
    // base with its own address.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ListAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(CellChild(*list(), row, column));
}

int ListAccessible::selectedCellCount() const
{
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> ListAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
        for (int column = 0; column < columnCount(); ++column)
            cells.append(cellAt(row, column));
    return cells;
}

QString ListAccessible::columnDescription(int column) const
{
    return list()->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// A column is selected when every row is.
int ListAccessible::selectedColumnCount() const
{
    // Without the first test an empty list, where 0 equals 0, would report all its columns
    // selected.
    return rowCount() > 0 && selectedRowCount() == rowCount() ? columnCount() : 0;
}

int ListAccessible::selectedRowCount() const
{
    return list()->rowSelection().selectedCount();
}

int ListAccessible::columnCount() const
{
    return list()->model()->columnCount();
}

int ListAccessible::rowCount() const
{
    return list()->model()->rowCount();
}

QList<int> ListAccessible::selectedColumns() const
{
    QList<int> columns;
    if (selectedColumnCount() > 0)
        for (int column = 0; column < columnCount(); ++column)
            columns.append(column);
    return columns;
}

QList<int> ListAccessible::selectedRows() const
{
    QList<int> rows;
    // Ranges include both ends: 2 to 4 yields rows 2, 3 and 4.
    for (const auto& [first, last] : list()->rowSelection().rows().ranges())
        for (int row = first; row <= last; ++row)
            rows.append(row);
    return rows;
}

bool ListAccessible::isColumnSelected(int column) const
{
    return column >= 0 && column < columnCount() && selectedColumnCount() > 0;
}

bool ListAccessible::isRowSelected(int row) const
{
    return list()->rowSelection().isRowSelected(row);
}

bool ListAccessible::selectRow(int row)
{
    // The result says only whether the row exists; selecting one that is already selected also
    // returns true.
    if (row < 0 || row >= rowCount())
        return false;
    list()->setItemSelected(row, true);
    return true;
}

bool ListAccessible::unselectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    list()->setItemSelected(row, false);
    return true;
}
