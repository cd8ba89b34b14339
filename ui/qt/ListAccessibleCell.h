#pragma once
#include <QAccessibleInterface>
#include <QAccessibleTableCellInterface>
#include <QPointer>

class ListCtrl;

// What a cell and a column header of the file list share: each is a leaf of the list's
// table, in one column, with no object of its own, shown in the list's window.
class ListPartAccessible : public QAccessibleInterface {
public:
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    int column() const { return m_column; }

protected:
    ListPartAccessible(ListCtrl* list, int column) : m_list(list), m_column(column) {}

    QPointer<ListCtrl> m_list;
    int m_column;
};

// One cell of the file list, selected when its row is.
class ListCellAccessible : public ListPartAccessible, public QAccessibleTableCellInterface {
public:
    ListCellAccessible(ListCtrl* list, int row, int column) : ListPartAccessible(list, column), m_row(row) {}

    bool isValid() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int m_row;
};

// The header of one column of the file list.
class ListHeaderAccessible : public ListPartAccessible {
public:
    ListHeaderAccessible(ListCtrl* list, int column) : ListPartAccessible(list, column) {}

    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override;
};
