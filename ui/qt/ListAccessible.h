#pragma once
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QObject>
#include <unordered_map>

class ListCtrl;

// What a screen reader sees of the file list: a table of cells under a row of column
// headers, whose selection is the list's own (whole rows, kept as ranges). Each answer
// costs what was asked for: a row's state is a lookup in the ranges, never a pass over
// a million rows.
//
// Children are numbered row by row: the column headers first, then the cells of row 0,
// of row 1 and so on. A cell is made when it is first asked for and kept until the rows
// change.
class ListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListAccessible(ListCtrl* list);
    ~ListAccessible() override;

    // Lets Qt make one of these for every ListCtrl; once per program is enough.
    static void Install();
    // The child number of a cell, as events name it.
    static int CellChild(const ListCtrl& list, int row, int column);

    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetChildren(); }

private:
    ListCtrl* list() const;
    // Cells stand for a row and a column: when rows come or go they would stand for
    // other files, so every cell made so far is let go.
    void forgetChildren();

    mutable std::unordered_map<int, QAccessible::Id> m_children;
    QObject m_modelWatch; // ties the model's signals to this interface's life
};
