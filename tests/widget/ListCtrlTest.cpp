// The list control's batched updates must keep the model's contract (checked by Qt's
// model tester on every signal) and end with the rows, cells and selection a command
// made one change at a time would have left.
#include "platform/ListCtrl.h"
#include <QAbstractItemModelTester>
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
    EXPECT_TRUE(list.selectionModel()->isRowSelected(7, {}));
    EXPECT_FALSE(list.selectionModel()->isRowSelected(2, {}));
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
