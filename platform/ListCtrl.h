#pragma once
#include "platform/ListModel.h"
#include <QTreeView>
#include <string>
#include <vector>

// The file list: a report view over ListModel. Several rows can be selected, the
// selection stays visible while another control has the focus, rows are never sorted
// or edited, and every row has the same height so a million rows scroll freely.
class ListCtrl : public QTreeView {
    Q_OBJECT
public:
    explicit ListCtrl(QWidget* parent = nullptr);

    void insertColumn(int column, const QString& title, int width);

    int itemCount() const { return m_model.rowCount(); }
    // Inserts a row at `row` showing text in column 0; the other cells are empty.
    void insertItem(int row, const std::string& text);
    std::string itemText(int row, int column) const { return m_model.cellText(row, column); }
    void setItemText(int row, int column, const std::string& text) { m_model.setCellText(row, column, text); }
    int itemData(int row) const { return m_model.itemData(row); }
    void setItemData(int row, int data) { m_model.setItemData(row, data); }
    void deleteItem(int row) { m_model.removeRowAt(row); }
    void deleteAllItems() { m_model.removeAllRows(); }

    // The first selected row after `after` (-1 to start from the top), or -1.
    int nextSelectedItem(int after) const;
    bool isItemSelected(int row) const;
    // Selects or deselects one row; the current (focused) row stays where it is.
    void setItemSelected(int row, bool selected);
    // Every selected row, ascending.
    const std::vector<int>& selectedItems() const;

    // Groups cell changes so the view hears of them once (see ListModel).
    void beginUpdate() { m_model.beginUpdate(); }
    void endUpdate() { m_model.endUpdate(); }

private:
    ListModel m_model;
    mutable std::vector<int> m_selectedCache;
    mutable bool m_selectedCacheValid = false;
};
