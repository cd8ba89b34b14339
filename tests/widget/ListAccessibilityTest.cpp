// What assistive technology and Qt's own selection queries see of the list's selection,
// which the list keeps as ranges of rows rather than in Qt's selection model.
#include "AccessibilityEvents.h"
#include "ListedDialog.h"
#include "dialog/CListCtrl.h"
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Holds a dialog listing eight files, r0 to r7. The references bind to parts of listed, so listed
// must stay declared before them.
struct ListA11y : ::testing::Test {
    ListedDialog listed{8};
    CExDlg& dlg = listed.dlg;
    ListCtrl& list = listed.list;

    void SetUp() override
    {
        // Clicks and childAt go by on-screen geometry, so the list gets its size before it is
        // shown.
        list.resize(400, 300);
        listed.Show();
    }
    void click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the list widget itself.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                          list.visualRect(list.model()->index(row, 1)).center());
    }
    QAccessibleInterface* table() { return QAccessible::queryAccessibleInterface(&list); }
};

// Keeps one entry per cell, in the order given, so a selected row of three columns shows up three
// times.
QList<int> Rows(const QList<QAccessibleInterface*>& cells)
{
    QList<int> rows;
    for (QAccessibleInterface* cell : cells)
        rows.append(cell->tableCellInterface()->rowIndex());
    return rows;
}

} // namespace

TEST_F(ListA11y, TheTableTellsTheRowsSelectedByMouseAndKeys)
{
    // The click selects row 1 and sets the anchor, Shift+Down stretches the block to row 2, and
    // Ctrl+click adds row 5 and makes it current.
    click(1);
    QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
    click(5, Qt::ControlModifier);
    ASSERT_EQ(list.selectedItems(), (std::vector<int>{1, 2, 5}));

    QAccessibleInterface* iface = table();
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Table);
    // The children are the header's cells as well as the rows': one header row and eight file
    // rows, times three columns, make 27.
    EXPECT_EQ(iface->childCount(), 3 * 9);
    QAccessibleTableInterface* rows = iface->tableInterface();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->rowCount(), 8);
    EXPECT_EQ(rows->columnCount(), 3);
    EXPECT_EQ(rows->selectedRowCount(), 3);
    EXPECT_EQ(rows->selectedRows(), (QList<int>{1, 2, 5}));
    EXPECT_EQ(rows->selectedCellCount(), 9);
    EXPECT_EQ(Rows(rows->selectedCells()), (QList<int>{1, 1, 1, 2, 2, 2, 5, 5, 5}));
    // A column counts as selected when all its rows are, and here rows 0, 3, 4, 6 and 7 are not.
    EXPECT_EQ(rows->selectedColumnCount(), 0);
    for (int row = 0; row < 8; ++row) {
        const bool selected = row == 1 || row == 2 || row == 5;
        EXPECT_EQ(rows->isRowSelected(row), selected) << row;
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* cell = rows->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->state().selected, selected) << row << "," << column;
            EXPECT_EQ(cell->tableCellInterface()->isSelected(), selected) << row << "," << column;
            // Index and child must undo each other and give back the same interface object, though
            // the child index also counts the header cells.
            EXPECT_EQ(iface->child(iface->indexOfChild(cell)), cell);
            EXPECT_EQ(cell->parent(), iface);
        }
    }
    // The current row is the one the screen reader is on.
    QAccessibleInterface* current = rows->cellAt(5, 0);
    // The Ctrl+click on row 5 came last, so that row is current although rows 1 and 2 are selected
    // too.
    EXPECT_TRUE(current->state().focused);
    EXPECT_EQ(iface->focusChild(), current);
    EXPECT_EQ(current->text(QAccessible::Name), "r5");
    const QList<QAccessibleInterface*> headers = rows->cellAt(5, 1)->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0]->text(QAccessible::Name), "Format");
    // Both rect and childAt work in screen coordinates, so no mapping is needed between them.
    EXPECT_EQ(iface->childAt(current->rect().center().x(), current->rect().center().y()), current);

    // Qt's own queries agree.
    const QItemSelectionModel* qt = list.selectionModel();
    EXPECT_TRUE(qt->hasSelection());
    EXPECT_TRUE(qt->isSelected(list.model()->index(2, 1)));
    EXPECT_FALSE(qt->isSelected(list.model()->index(3, 0)));
    EXPECT_TRUE(qt->isRowSelected(5, {}));
    EXPECT_EQ(qt->selectedRows().size(), 3);
    EXPECT_EQ(qt->selectedIndexes().size(), 9);

    // The screen reader can select too, and so select every column.
    rows->unselectRow(2);
    rows->selectRow(7);
    // From 1, 2 and 5, taking away 2 and adding 7 leaves 1, 5 and 7.
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{1, 5, 7}));
    QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(rows->selectedColumnCount(), 3);
    EXPECT_TRUE(rows->isColumnSelected(1));
}

// Cells stand for rows: when rows go, a cell asked for again shows the row now there.
TEST_F(ListA11y, CellsFollowTheRows)
{
    QAccessibleTableInterface* rows = table()->tableInterface();
    EXPECT_EQ(rows->cellAt(3, 0)->text(QAccessible::Name), "r3");
    // Selected before the deletion, so that the checks below can see the selection move with its
    // file from row 4 to row 3.
    list.setItemSelected(4, true);
    // Both ends of a range are included, so {1, 1} removes just r1 and the files below it move up
    // by one.
    list.list().DeleteItems(RowRanges::FromRanges({{1, 1}}));
    EXPECT_EQ(rows->rowCount(), 7);
    EXPECT_EQ(rows->cellAt(3, 0)->text(QAccessible::Name), "r4");
    EXPECT_TRUE(rows->cellAt(3, 0)->state().selected);
    EXPECT_FALSE(rows->cellAt(4, 0)->state().selected);
    // Seven rows are left, 0 to 6, so row 7 is now past the end and has no cell.
    EXPECT_EQ(rows->cellAt(7, 0), nullptr);
}

// Each change of the selection is told, however it is made.
TEST_F(ListA11y, SelectionChangesAreTold)
{
    // Has to exist before the first change, since the test counts what it has recorded so far.
    const AccessibilityRecorder recorder;
    const auto told = [&] { return recorder.NamesTold(QAccessible::SelectionWithin, &list).size(); };
    // The order matters, because each step must really change the selection the one before it
    // left: {2}, then {2, 3}, then {2, 3, 6}, then all rows, then none, then {4}. Clearing a list
    // with nothing selected, for example, would give no change to tell.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"click", [&] { click(2); }},
        {"Shift+Down", [&] { QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier); }},
        {"Ctrl+click", [&] { click(6, Qt::ControlModifier); }},
        {"Ctrl+A", [&] { QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier); }},
        {"clearSelection", [&] { list.clearSelection(); }},
        {"a command", [&] { list.setItemSelected(4, true); }},
    };
    for (const auto& [what, change] : changes) {
        const std::size_t before = told();
        change();
        // Asks for at least one more event and not exactly one, as a single change may be told in
        // several steps.
        EXPECT_GT(told(), before) << what;
    }
}
