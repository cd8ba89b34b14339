#include "ui/qt/ListCtrl.h"
#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

ListCtrl::ListCtrl(QWidget* parent) : QTreeView(parent)
{
    setModel(&m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);

    // Keep the selection as visible without the focus as with it.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);

    auto invalidate = [this] { m_selectedCacheValid = false; };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, invalidate);
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, invalidate);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, invalidate);
}

void ListCtrl::insertColumn(int column, const QString& title, int width)
{
    m_model.setColumnTitle(column, title);
    setColumnWidth(column, width);
}

void ListCtrl::itemChanged(int row)
{
    flushDeletesFrom(row);
    m_model.noteCellsChanged(row, row, 0);
    m_model.noteCellsChanged(row, row, ListModel::kColumns - 1);
}

void ListCtrl::columnChanged(int column)
{
    flushDeletes();
    const int rows = m_model.rowCount();
    if (rows == 0)
        return;
    const int first = std::max(0, indexAt(QPoint(0, 0)).row());
    const int atBottom = indexAt(QPoint(0, viewport()->height() - 1)).row();
    const int last = atBottom < 0 ? rows - 1 : atBottom;
    m_model.noteCellsChanged(first, last, column);
}

void ListCtrl::insertItem(int row, const std::string& text)
{
    flushDeletesFrom(row);
    if (m_updateDepth > 0 && row == itemCount())
        m_model.appendRowQuietly(text);
    else
        m_model.insertRowAt(row, text);
    if (m_selectionLoaded)
        m_selection.insert(m_selection.begin() + row, 0);
}

std::string ListCtrl::itemText(int row, int column) const
{
    flushDeletesFrom(row);
    return m_model.cellText(row, column);
}

void ListCtrl::setItemText(int row, int column, const std::string& text)
{
    flushDeletesFrom(row);
    m_model.setCellText(row, column, text);
}

int ListCtrl::itemData(int row) const
{
    flushDeletesFrom(row);
    return m_model.itemData(row);
}

void ListCtrl::setItemData(int row, int data)
{
    flushDeletesFrom(row);
    m_model.setItemData(row, data);
}

void ListCtrl::deleteItem(int row)
{
    const Update update(*this);
    flushDeletesFrom(row);
    m_pendingDeletes.push_back(row);
}

void ListCtrl::deleteItemsFrom(int row)
{
    const Update update(*this);
    for (int r = itemCount() - 1; r >= row; --r)
        deleteItem(r);
}

void ListCtrl::deleteAllItems()
{
    m_pendingDeletes.clear();
    m_selection.clear();
    m_model.removeAllRows();
}

int ListCtrl::nextSelectedItem(int after) const
{
    flushDeletesFrom(after + 1);
    if (m_updateDepth > 0) {
        loadSelection();
        for (std::size_t row = static_cast<std::size_t>(after + 1); row < m_selection.size(); ++row)
            if (m_selection[row])
                return static_cast<int>(row);
        return -1;
    }
    const std::vector<int>& rows = selectedRows();
    auto it = std::upper_bound(rows.begin(), rows.end(), after);
    return it == rows.end() ? -1 : *it;
}

std::vector<int> ListCtrl::selectedItems() const
{
    std::vector<int> rows;
    for (int row = nextSelectedItem(-1); row != -1; row = nextSelectedItem(row))
        rows.push_back(row);
    return rows;
}

bool ListCtrl::isItemSelected(int row) const
{
    flushDeletesFrom(row);
    if (m_updateDepth > 0) {
        loadSelection();
        return m_selection[static_cast<std::size_t>(row)] != 0;
    }
    return selectionModel()->isRowSelected(row, {});
}

void ListCtrl::setItemSelected(int row, bool selected)
{
    flushDeletesFrom(row);
    if (m_updateDepth > 0) {
        loadSelection();
        m_selection[static_cast<std::size_t>(row)] = selected;
        m_selectionChanged = true;
        return;
    }
    const auto command =
        (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows;
    selectionModel()->select(m_model.index(row, 0), command);
}

int ListCtrl::currentItem() const
{
    if (m_pendingCurrent != kNoPendingCurrent)
        return m_pendingCurrent;
    flushDeletesFrom(0);
    return currentIndex().row();
}

void ListCtrl::setCurrentItem(int row)
{
    if (m_updateDepth > 0)
        m_pendingCurrent = row;
    else
        applyCurrentItem(row);
}

void ListCtrl::showItem(int row)
{
    flushDeletes();
    m_pendingCurrent = kNoPendingCurrent;
    applyCurrentItem(row);
    scrollTo(m_model.index(row, 0));
}

void ListCtrl::currentFollowsSwap(int row1, int row2)
{
    const int current = currentItem();
    if (current == row1)
        setCurrentItem(row2);
    else if (current == row2)
        setCurrentItem(row1);
}

// Through the view's own setCurrentIndex, which also moves the start of a Shift+arrow
// selection there; selectionCommand keeps the selection as it is meanwhile.
void ListCtrl::applyCurrentItem(int row)
{
    m_movingCurrentOnly = true;
    setCurrentIndex(row < 0 ? QModelIndex() : m_model.index(row, 0));
    m_movingCurrentOnly = false;
}

QItemSelectionModel::SelectionFlags ListCtrl::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    if (m_movingCurrentOnly)
        return QItemSelectionModel::NoUpdate;
    return QTreeView::selectionCommand(index, event);
}

void ListCtrl::beginUpdate()
{
    if (m_updateDepth++ == 0)
        m_model.beginUpdate();
}

void ListCtrl::endUpdate()
{
    if (--m_updateDepth > 0)
        return;
    flushDeletes();
    if (m_selectionChanged)
        storeSelection();
    m_selection.clear();
    m_selectionLoaded = m_selectionChanged = false;
    m_model.endUpdate();
    if (m_pendingCurrent != kNoPendingCurrent) {
        const int row = m_pendingCurrent;
        m_pendingCurrent = kNoPendingCurrent;
        applyCurrentItem(row);
    }
}

void ListCtrl::flushDeletesFrom(int row) const
{
    if (!m_pendingDeletes.empty() && row >= m_pendingDeletes.back())
        const_cast<ListCtrl*>(this)->flushDeletes();
}

void ListCtrl::flushDeletes()
{
    if (m_pendingDeletes.empty())
        return;
    // The selection is kept here meanwhile and told to the view afterwards.
    loadSelection();
    m_selectionChanged = true;

    std::vector<std::pair<int, int>> ranges;
    for (auto row = m_pendingDeletes.rbegin(); row != m_pendingDeletes.rend(); ++row) {
        if (!ranges.empty() && ranges.back().second + 1 == *row)
            ranges.back().second = *row;
        else
            ranges.emplace_back(*row, *row);
    }
    std::size_t kept = 0;
    auto pending = m_pendingDeletes.rbegin();
    for (std::size_t row = 0; row < m_selection.size(); ++row) {
        if (pending != m_pendingDeletes.rend() && static_cast<std::size_t>(*pending) == row)
            ++pending;
        else
            m_selection[kept++] = m_selection[row];
    }
    m_selection.resize(kept);
    m_pendingDeletes.clear();
    removeRanges(ranges);
}

// Qt's model walks a table as large as the most persistent indexes it ever held on every
// removal signal, so after a large scattered selection each signal costs time in the
// number of rows. Past a few dozen ranges the rows go in one reset instead, and the
// current row and the scroll position, which a reset forgets, are put back.
void ListCtrl::removeRanges(const std::vector<std::pair<int, int>>& ranges)
{
    constexpr std::size_t kMaxSignalledRanges = 64;
    if (ranges.size() <= kMaxSignalledRanges) {
        // Qt updates every selected range on each removal: with none selected, a removal
        // costs the same whatever was selected. (A reset clears the selection silently.)
        selectionModel()->clearSelection();
        m_model.removeRowRanges(ranges);
        return;
    }
    const auto rowAfterRemoval = [&ranges](int row) {
        int removedAbove = 0;
        for (const auto& [first, last] : ranges) {
            if (first > row)
                break;
            removedAbove += std::min(last, row - 1) - first + 1;
        }
        return row - removedAbove;
    };
    const int current = currentIndex().row();
    const int top = indexAt(QPoint(0, 0)).row();
    m_model.removeRowRangesAtOnce(ranges);
    const int rows = m_model.storedRowCount();
    if (rows == 0)
        return;
    if (current >= 0)
        selectionModel()->setCurrentIndex(m_model.index(std::min(rowAfterRemoval(current), rows - 1), 0),
                                          QItemSelectionModel::NoUpdate);
    if (top >= 0)
        scrollTo(m_model.index(std::min(rowAfterRemoval(top), rows - 1), 0), QAbstractItemView::PositionAtTop);
}

void ListCtrl::loadSelection() const
{
    if (m_selectionLoaded)
        return;
    m_selection.assign(static_cast<std::size_t>(m_model.storedRowCount()), 0);
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            m_selection[static_cast<std::size_t>(row)] = 1;
    m_selectionLoaded = true;
}

// Hands the selection kept during an update to the view in one go: cleared first, so Qt
// compares the new ranges with an empty selection rather than range by range.
void ListCtrl::storeSelection()
{
    QItemSelection selection;
    const int n = static_cast<int>(m_selection.size());
    for (int row = 0; row < n;) {
        if (!m_selection[static_cast<std::size_t>(row)]) {
            ++row;
            continue;
        }
        const int first = row;
        while (row < n && m_selection[static_cast<std::size_t>(row)])
            ++row;
        selection.append(QItemSelectionRange(m_model.index(first, 0), m_model.index(row - 1, ListModel::kColumns - 1)));
    }
    selectionModel()->clearSelection();
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

const std::vector<int>& ListCtrl::selectedRows() const
{
    if (!m_selectedCacheValid) {
        m_selectedCache.clear();
        for (const QItemSelectionRange& range : selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row)
                m_selectedCache.push_back(row);
        std::sort(m_selectedCache.begin(), m_selectedCache.end());
        m_selectedCache.erase(std::unique(m_selectedCache.begin(), m_selectedCache.end()), m_selectedCache.end());
        m_selectedCacheValid = true;
    }
    return m_selectedCache;
}
