// The list control's batched updates must keep the model's contract (checked by Qt's
// model tester on every signal) and end with the rows, cells and selection a command
// made one change at a time would have left.
#include "ui/qt/ListCtrl.h"
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
struct ListFixture : ::testing::Test {
    ListCtrl list;
    QAbstractItemModelTester tester{list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};

    void fill(int n)
    {
        for (int i = 0; i < n; ++i) {
            list.insertItem(i, "r" + std::to_string(i));
            list.setItemData(i, i);
        }
    }
    // The selected rows as Qt's own selection model tells them.
    std::vector<int> qtSelectedRows() const
    {
        std::vector<int> rows;
        for (const QModelIndex& index : list.selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    std::vector<std::string> column0() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.itemCount(); ++i)
            texts.push_back(list.itemText(i, 0));
        return texts;
    }
};
} // namespace

TEST_F(ListFixture, DeletionsFromTheBottomUpInOneUpdate)
{
    fill(10);
    for (int row : {1, 3, 5})
        list.setItemSelected(row, true);
    {
        const ListCtrl::Update update(list);
        for (int row : {9, 8, 5, 3, 1})
            list.deleteItem(row);
        EXPECT_EQ(list.itemCount(), 5);
        // Rows above every waiting deletion read as they are.
        EXPECT_EQ(list.itemText(0, 0), "r0");
        // Reading a row below one makes the deletions happen first.
        EXPECT_EQ(list.itemText(3, 0), "r6");
    }
    EXPECT_EQ(column0(), (std::vector<std::string>{"r0", "r2", "r4", "r6", "r7"}));
    EXPECT_EQ(list.itemData(4), 7);
    EXPECT_TRUE(list.selectedItems().empty());
}

TEST_F(ListFixture, SelectionOfRowsThatStayFollowsThem)
{
    fill(6);
    for (int row : {0, 2, 4})
        list.setItemSelected(row, true);
    {
        const ListCtrl::Update update(list);
        list.deleteItem(3);
        list.deleteItem(1);
        EXPECT_TRUE(list.isItemSelected(1)); // was row 2
    }
    EXPECT_EQ(column0(), (std::vector<std::string>{"r0", "r2", "r4", "r5"}));
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(qtSelectedRows(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ListFixture, SelectionChangesInAnUpdateReachTheView)
{
    fill(8);
    for (int row : {1, 2, 6})
        list.setItemSelected(row, true);
    {
        const ListCtrl::Update update(list);
        EXPECT_EQ(list.nextSelectedItem(2), 6);
        list.setItemSelected(0, true);
        list.setItemSelected(2, false);
        list.setItemSelected(7, true);
        EXPECT_TRUE(list.isItemSelected(0));
        EXPECT_FALSE(list.isItemSelected(2));
    }
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{0, 1, 6, 7}));
    const auto* view = static_cast<const RowSelectionModel*>(list.selectionModel());
    EXPECT_TRUE(view->isRowSelected(7));
    EXPECT_FALSE(view->isRowSelected(2));
}

TEST_F(ListFixture, DeletingOutsideAnUpdateAndDeletingAll)
{
    fill(4);
    list.deleteItem(0);
    EXPECT_EQ(column0(), (std::vector<std::string>{"r1", "r2", "r3"}));
    list.deleteItem(2);
    EXPECT_EQ(column0(), (std::vector<std::string>{"r1", "r2"}));
    list.deleteAllItems();
    EXPECT_EQ(list.itemCount(), 0);
    list.insertItem(0, "again");
    EXPECT_EQ(column0(), (std::vector<std::string>{"again"}));
}

TEST_F(ListFixture, ManyScatteredDeletionsKeepCurrentRowAndSelection)
{
    fill(1000);
    list.resize(300, 200);
    list.show(); // a hidden view lays itself out, scroll bar included, only when shown
    list.selectionModel()->setCurrentIndex(list.model()->index(501, 0), QItemSelectionModel::NoUpdate);
    list.scrollTo(list.model()->index(400, 0), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(list.indexAt(QPoint(0, 0)).row(), 400);
    list.setItemSelected(601, true);
    {
        const ListCtrl::Update update(list);
        for (int row = 998; row >= 0; row -= 2) // every even row: far more ranges than signals
            list.deleteItem(row);
    }
    ASSERT_EQ(list.itemCount(), 500);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(list.itemText(i, 0), "r" + std::to_string(2 * i + 1));
    EXPECT_EQ(list.currentIndex().row(), 250);                // r501
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{300})); // r601
    EXPECT_EQ(list.indexAt(QPoint(0, 0)).row(), 200);         // r401 was at the top, r400 went
}

TEST_F(ListFixture, RowsAppendedInAnUpdateReachTheViewOnce)
{
    fill(2);
    int insertions = 0;
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    {
        const ListCtrl::Update update(list);
        for (int i = 2; i < 50; ++i) {
            list.insertItem(list.itemCount(), "r" + std::to_string(i));
            list.setItemData(i, i);
            list.setItemText(i, 2, "o" + std::to_string(i));
        }
        EXPECT_EQ(list.itemCount(), 50);
        EXPECT_EQ(list.itemText(49, 2), "o49");
    }
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(list.model()->rowCount(), 50);
    EXPECT_EQ(list.model()->index(49, 2).data().toString(), "o49");
    EXPECT_EQ(list.itemData(30), 30);
}

// The mouse and the keys select whole rows, as a person expects of a list: a click takes
// one row, Ctrl+click adds or takes away one, Shift stretches a block from where it
// started, and each Shift step replaces the block of the step before it.
TEST_F(ListFixture, MouseAndKeysSelectRowsAsAList)
{
    fill(10);
    list.resize(400, 400);
    list.show();
    list.setFocus();
    const auto click = [this](int row, int column, Qt::KeyboardModifiers modifiers) {
        return [=, this] {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                              list.visualRect(list.model()->index(row, column)).center());
        };
    };
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers) {
        return [=, this] { QTest::keyClick(&list, k, modifiers); };
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> selected;
        int current;
    };
    const Step steps[] = {
        {"click", click(2, 1, Qt::NoModifier), {2}, 2},
        {"Shift+Down twice", [&] { key(Qt::Key_Down, Qt::ShiftModifier)(); key(Qt::Key_Down, Qt::ShiftModifier)(); },
         {2, 3, 4}, 4},
        {"Shift+Up", key(Qt::Key_Up, Qt::ShiftModifier), {2, 3}, 3},
        {"Ctrl+click adds", click(7, 0, Qt::ControlModifier), {2, 3, 7}, 7},
        {"Ctrl+click takes away", click(3, 2, Qt::ControlModifier), {2, 7}, 3},
        {"Right stays on the row", key(Qt::Key_Right, Qt::NoModifier), {2, 7}, 3},
        {"End", key(Qt::Key_End, Qt::NoModifier), {9}, 9},
        {"Shift+Home", key(Qt::Key_Home, Qt::ShiftModifier), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"Down", key(Qt::Key_Down, Qt::NoModifier), {1}, 1},
        {"Ctrl+A", key(Qt::Key_A, Qt::ControlModifier), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
        {"Shift+click", [&] { click(4, 0, Qt::NoModifier)(); click(6, 1, Qt::ShiftModifier)(); }, {4, 5, 6}, 6},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(list.selectedItems(), step.selected) << step.what;
        EXPECT_EQ(list.currentItem(), step.current) << step.what;
        EXPECT_EQ(list.currentIndex().column(), 0) << step.what;
    }
}

// Rows inserted above selected rows push the selection down with them.
TEST_F(ListFixture, SelectionFollowsRowsInsertedAbove)
{
    fill(6);
    for (int row : {1, 2, 4})
        list.setItemSelected(row, true);
    list.insertItem(2, "new");
    list.insertItem(0, "first");
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(qtSelectedRows(), (std::vector<int>{2, 4, 6}));
}

// Qt's clearSelection slot empties the list's selection, a scattered one too.
TEST_F(ListFixture, ClearSelectionEmptiesIt)
{
    fill(100);
    std::vector<int> everyOther;
    for (int row = 0; row < 100; row += 2)
        everyOther.push_back(row);
    for (const std::vector<int>& selected : {std::vector<int>{3, 4}, everyOther}) {
        for (int row : selected)
            list.setItemSelected(row, true);
        ASSERT_EQ(list.selectedItems(), selected);
        QAbstractItemView& view = list;
        view.clearSelection();
        EXPECT_TRUE(list.selectedItems().empty()) << selected.size();
        EXPECT_FALSE(list.selectionModel()->hasSelection()) << selected.size();
    }
}

// The current row wears one focus frame across all its columns, not only its first cell.
TEST_F(ListFixture, FocusFrameSpansTheCurrentRow)
{
    fill(5);
    list.resize(400, 200);
    list.show();
    QApplication::setActiveWindow(&list);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    list.setFocus();
    list.setCurrentItem(1);
    const QImage shot = list.viewport()->grab().toImage();
    // The last column's cells are empty: only a frame can tell row 1 from row 3 there.
    const auto lastCell = [&](int row) {
        return list.visualRect(list.model()->index(row, ListModel::kColumns - 1)).center();
    };
    EXPECT_NE(shot.pixel(lastCell(1)), shot.pixel(lastCell(3)));
    list.clearFocus();
    const QImage unfocused = list.viewport()->grab().toImage();
    EXPECT_EQ(unfocused.pixel(lastCell(1)), unfocused.pixel(lastCell(3)));
}
