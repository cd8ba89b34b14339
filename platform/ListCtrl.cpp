/*
 * Sets up a tree view as a flat list selected by whole rows, and answers selection queries from a
 * cached, sorted list of row numbers. Selection changes and row insertions or removals only mark
 * the cache stale; the next selectedItems() call rebuilds it. nextSelectedItem() searches that
 * cache, while isItemSelected() asks the selection model directly.
 */
#include "platform/ListCtrl.h"
#include <QHeaderView>
#include <QItemSelectionModel>
#include <algorithm>

ListCtrl::ListCtrl(QWidget* parent) : QTreeView(parent)
{
    // setModel() creates the selection model, so it must come before the connects below.
    setModel(&m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);

    // Keep the selection as visible without the focus as with it.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);

    auto invalidate = [this] { m_selectedCacheValid = false; };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, invalidate);
    // Inserting or removing rows renumbers the selected rows below them, so the cache goes stale
    // even where the selection itself did not change.
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, invalidate);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, invalidate);
}

void ListCtrl::insertColumn(int column, const QString& title, int width)
{
    m_model.setColumnTitle(column, title);
    setColumnWidth(column, width);
}

void ListCtrl::insertItem(int row, const std::string& text)
{
    m_model.insertRowAt(row, text);
}

// The reference is to the cache itself: after a change, the next call here or to
// nextSelectedItem() rewrites what it shows.
const std::vector<int>& ListCtrl::selectedItems() const
{
    if (!m_selectedCacheValid) {
        m_selectedCache.clear();
        for (const QItemSelectionRange& range : selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row)
                m_selectedCache.push_back(row);
        // Ranges come in no fixed order: 5-6 and 2-3 must give 2, 3, 5, 6.
        std::sort(m_selectedCache.begin(), m_selectedCache.end());
        m_selectedCache.erase(std::unique(m_selectedCache.begin(), m_selectedCache.end()), m_selectedCache.end());
        m_selectedCacheValid = true;
    }
    return m_selectedCache;
}

int ListCtrl::nextSelectedItem(int after) const
{
    const std::vector<int>& rows = selectedItems();
    // upper_bound passes over `after` itself: with rows 2, 5 and 9, after 5 gives 9 and after 9
    // gives -1.
    auto it = std::upper_bound(rows.begin(), rows.end(), after);
    return it == rows.end() ? -1 : *it;
}

bool ListCtrl::isItemSelected(int row) const
{
    return selectionModel()->isRowSelected(row, {});
}

void ListCtrl::setItemSelected(int row, bool selected)
{
    // Rows widens the index in column 0 to the whole row, which isRowSelected() needs to see
    // before it reports the row as selected.
    const auto command = (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                         | QItemSelectionModel::Rows;
    selectionModel()->select(m_model.index(row, 0), command);
}
