#include "ui/qt/ListCtrl.h"
#include "dialog/CListCtrl.h"
#include "ui/qt/ListAccessible.h"
#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {
// Paints a row as selected when the list's own selection holds it. The focus frame is
// the list's own, drawn once around the current row (ListCtrl::paintEvent).
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(const RowSelectionModel& selection, QObject* parent)
        : QStyledItemDelegate(parent), m_selection(selection)
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_selection.isRowSelected(index.row()))
            option->state |= QStyle::State_Selected;
        else
            option->state &= ~QStyle::State_Selected;
        option->state &= ~QStyle::State_HasFocus;
    }

private:
    const RowSelectionModel& m_selection;
};
} // namespace

ListCtrl::ListCtrl(CListCtrl& list, QWidget* parent)
    : QTableView(parent), m_list(list), m_model(list), m_rowSelection(new RowSelectionModel(list, &m_model, this))
{
    setModel(&m_model);
    QItemSelectionModel* qtSelection = selectionModel();
    setSelectionModel(m_rowSelection);
    delete qtSelection;
    setItemDelegate(new RowDelegate(*m_rowSelection, this));
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    // Rows as high as one line of text, the height a report list gives them.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    const int rowHeight = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Keep the selection as visible without the focus as with it.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);

    connect(m_rowSelection, &RowSelectionModel::rowsChanged, viewport(), qOverload<>(&QWidget::update));
    connect(m_rowSelection, &RowSelectionModel::rowsChanged, this, &ListCtrl::announceSelection);
    ListAccessible::Install();
}

void ListCtrl::insertColumn(int column, const std::string& title, int width)
{
    m_model.setColumnTitle(column, QString::fromStdString(title));
    setColumnWidth(column, width);
}

int ListCtrl::itemCount() const
{
    return m_list.GetItemCount();
}

std::string ListCtrl::itemText(int row, int column) const
{
    return m_list.GetCellText(row, column);
}

int ListCtrl::itemData(int row) const
{
    return m_list.GetItemData(row);
}

bool ListCtrl::isItemSelected(int row) const
{
    return m_list.IsItemSelected(row);
}

std::vector<int> ListCtrl::selectedItems() const
{
    return m_list.GetSelectedItems();
}

int ListCtrl::currentItem() const
{
    return m_list.GetCurrentItem();
}

void ListCtrl::setItemSelected(int row, bool selected)
{
    m_list.SetItemSelected(row, selected);
}

void ListCtrl::setCurrentItem(int row)
{
    m_list.SetCurrentItem(row);
}

void ListCtrl::rowsAppended(int from, int count)
{
    m_model.rowsAppended(from, count);
}

// Each removal signal costs Qt a pass over its row headers, so past a few ranges the rows
// go in one reset instead, and the current row and the scroll position, which a reset
// forgets, are put back.
void ListCtrl::rowsRemoved(const RowRanges& removed, int count)
{
    constexpr std::size_t kMaxSignalledRanges = 8;
    m_rowSelection->setQuiet(true);
    if (removed.ranges().size() <= kMaxSignalledRanges) {
        m_model.rowsRemoved(removed);
        m_rowSelection->setQuiet(false);
        return;
    }
    const int top = rowAt(0);
    m_model.rowsRemovedAtOnce(count);
    m_rowSelection->setQuiet(false);
    if (count == 0)
        return;
    // The current row first, as the view scrolls to a new one.
    showCurrent();
    // The scroll bar learns the new length only at the next layout: give it now.
    updateGeometries();
    if (top >= 0)
        scrollTo(m_model.index(std::min(RowAfterRemoval(removed, top), count - 1), 0),
                 QAbstractItemView::PositionAtTop);
}

void ListCtrl::rowsChanged(int first, int last)
{
    m_model.cellsChanged(first, last, 0, ListModel::kColumns - 1);
}

void ListCtrl::columnChanged(int column)
{
    const int rows = m_model.rowCount();
    if (rows == 0)
        return;
    const int first = std::max(0, rowAt(0));
    const int atBottom = rowAt(viewport()->height() - 1);
    const int last = atBottom < 0 ? rows - 1 : atBottom;
    m_model.cellsChanged(first, last, column, column);
}

void ListCtrl::showSelection()
{
    m_rowSelection->shown();
}

// Through the view's own setCurrentIndex, which also moves the start of a Shift+arrow
// selection there; selectionCommand keeps the selection as it is meanwhile.
void ListCtrl::showCurrent()
{
    const int row = m_list.GetCurrentItem();
    m_movingCurrentOnly = true;
    m_rowSelection->setQuiet(true);
    setCurrentIndex(row < 0 || row >= m_model.rowCount() ? QModelIndex() : m_model.index(row, 0));
    m_rowSelection->setQuiet(false);
    m_movingCurrentOnly = false;
}

// Qt turns the Toggle of a Ctrl+press into Select or Deselect, and gives the rows a
// Ctrl+drag sweeps the same, by asking its own selection, which holds only the first
// ranges of ours: here our selection answers.
QItemSelectionModel::SelectionFlags ListCtrl::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    if (m_movingCurrentOnly)
        return QItemSelectionModel::NoUpdate;
    QItemSelectionModel::SelectionFlags command = QTableView::selectionCommand(index, event);
    const QEvent::Type type = event != nullptr ? event->type() : QEvent::None;
    if (type == QEvent::MouseButtonPress) {
        m_ctrlDragCommand = QItemSelectionModel::NoUpdate;
        if ((command & QItemSelectionModel::Toggle) && !(command & QItemSelectionModel::Current))
            m_ctrlDragCommand = m_rowSelection->isRowSelected(index.row()) ? QItemSelectionModel::Deselect
                                                                           : QItemSelectionModel::Select;
    }
    const bool pressOrDrag = type == QEvent::MouseButtonPress || type == QEvent::MouseMove;
    if (pressOrDrag && (command & QItemSelectionModel::Toggle) && m_ctrlDragCommand != QItemSelectionModel::NoUpdate)
        command = (command & ~QItemSelectionModel::Toggle) | m_ctrlDragCommand;
    return command;
}

// A list, not a grid: the keys move from row to row and the current cell stays in the
// first column; Home and End go to the first and the last row.
QModelIndex ListCtrl::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const int rows = m_model.rowCount();
    if (rows == 0)
        return {};
    switch (cursorAction) {
    case MoveLeft:
    case MoveRight:
        return currentIndex();
    case MoveHome:
        return m_model.index(0, 0);
    case MoveEnd:
        return m_model.index(rows - 1, 0);
    default:
        break;
    }
    const QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    return next.isValid() ? m_model.index(next.row(), 0) : next;
}

void ListCtrl::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (QAccessible::isActive() && current.isValid()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(ListAccessible::CellChild(*this, current.row(), current.column()));
        QAccessible::updateAccessibility(&focus);
    }
    QAbstractItemView::currentChanged(current, previous);
    // Qt draws again the current cell alone: the whole row wears the frame.
    if (current.isValid())
        viewport()->update(rowRect(current.row()));
}

// QTableView would name the first cell changed by listing every cell of the change, a
// million for a block of a million rows, while a screen reader runs: announceSelection
// tells instead.
void ListCtrl::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
}

// One event for the list whatever the number of rows changed, as a screen reader then asks
// the list for what it needs; and where the current row itself was selected or deselected
// (Ctrl+Space, Ctrl+click), that row's own change, which a screen reader speaks.
void ListCtrl::announceSelection()
{
    QAccessibleEvent within(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&within);
    const int row = currentIndex().row();
    const bool selected = row >= 0 && m_rowSelection->isRowSelected(row);
    if (row >= 0 && row == m_announcedRow && selected != m_announcedSelected && QAccessible::isActive()) {
        QAccessibleEvent change(this, selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        change.setChild(ListAccessible::CellChild(*this, row, 0));
        QAccessible::updateAccessibility(&change);
    }
    m_announcedRow = row;
    m_announcedSelected = selected;
}

QRect ListCtrl::rowRect(int row) const
{
    const int lastColumn = m_model.columnCount() - 1;
    const int left = columnViewportPosition(0);
    const int right = columnViewportPosition(lastColumn) + columnWidth(lastColumn);
    const QRect cell = visualRect(m_model.index(row, 0));
    return QRect(QPoint(left, cell.top()), QPoint(right - 1, cell.bottom()));
}

// The list is one of rows: the current row takes one focus frame across its columns, as
// far as they show, where a table frames the current cell.
void ListCtrl::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !(hasFocus() || viewport()->hasFocus()))
        return;
    const QRect visible = viewport()->rect();
    QRect frame = rowRect(current.row());
    frame.setLeft(std::max(frame.left(), visible.left()));
    frame.setRight(std::min(frame.right(), visible.right()));
    if (frame.isEmpty() || !frame.intersects(visible))
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = frame;
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const bool selected = m_rowSelection->isRowSelected(current.row());
    option.backgroundColor = palette().color(selected ? QPalette::Highlight : QPalette::Base);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

// What moves sideways under the frame's ends is drawn again.
void ListCtrl::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx != 0 && currentIndex().isValid())
        viewport()->update(rowRect(currentIndex().row()));
}
