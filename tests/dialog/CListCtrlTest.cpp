// The list control owns the rows, the selection and the current row, and tells the view
// (here the tests' list port, which writes its calls down) once at the end of an update.
#include "dialog/CListCtrl.h"
#include "ListPortLog.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
using Log = std::vector<std::string>;

struct ListFixture : ::testing::Test {
    CListCtrl list{nullptr};

    void SetUp() override { ListPortLog().clear(); }
    // Rows showing ids 1 to n, the view told of them.
    void Fill(int n)
    {
        {
            const CListCtrl::CUpdate update(list);
            for (int id = 1; id <= n; ++id)
                list.AppendItem(id);
        }
        ListPortLog().clear();
    }
    static Log Taken()
    {
        Log log;
        log.swap(ListPortLog());
        return log;
    }
};
} // namespace

TEST_F(ListFixture, RowsAppendedInAnUpdateReachTheViewOnce)
{
    {
        const CListCtrl::CUpdate update(list);
        for (int id = 1; id <= 1000; ++id)
            list.AppendItem(id);
        EXPECT_TRUE(ListPortLog().empty());
    }
    EXPECT_EQ(Taken(), (Log{"appended 0 1000"}));
    list.AppendItem(1001);
    EXPECT_EQ(Taken(), (Log{"appended 1000 1001"}));
    EXPECT_EQ(list.GetItemData(1000), 1001);
}

TEST_F(ListFixture, DeletingRowsKeepsTheSelectionAndCurrentRowWithTheirRows)
{
    Fill(10);
    for (int row : {2, 5, 7})
        list.SetItemSelected(row, true);
    list.SetCurrentItem(7);
    Taken();
    {
        const CListCtrl::CUpdate update(list);
        list.DeleteItems(RowRanges::FromRanges({{0, 1}, {5, 5}, {9, 9}}));
        // The rows go at once; the view hears of the selection and the current row at the end.
        EXPECT_EQ(Taken(), (Log{"removed 0-1,5-5,9-9 6"}));
    }
    EXPECT_EQ(Taken(), (Log{"selection", "current"}));
    EXPECT_EQ(list.GetItemsData(), (std::vector<int>{3, 4, 5, 7, 8, 9}));
    EXPECT_EQ(list.GetSelectedItems(), (std::vector<int>{0, 4}));
    EXPECT_EQ(list.GetCurrentItem(), 4);
}

TEST_F(ListFixture, RowsTheViewHasNotHeardOfGoWithoutAWord)
{
    Fill(3);
    {
        const CListCtrl::CUpdate update(list);
        list.AppendItem(4);
        list.AppendItem(5);
        list.DeleteItemsFrom(3);
    }
    EXPECT_EQ(Taken(), (Log{"selection"}));
    EXPECT_EQ(list.GetItemCount(), 3);
    list.DeleteAllItems();
    EXPECT_EQ(Taken(), (Log{"removed 0-2 0", "selection", "current"}));
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ListFixture, MoveUpTellsTheViewOnceAndTheCurrentRowFollowsItsFile)
{
    Fill(6);
    list.SetItemSelected(2, true);
    list.SetItemSelected(3, true);
    list.SetCurrentItem(3);
    Taken();
    {
        const CListCtrl::CUpdate update(list);
        list.MoveSelected(-1);
        list.ColumnChanged(1);
        EXPECT_TRUE(ListPortLog().empty());
    }
    EXPECT_EQ(Taken(), (Log{"rows 1 3", "column 1", "selection", "current"}));
    EXPECT_EQ(list.GetItemsData(), (std::vector<int>{1, 3, 4, 2, 5, 6}));
    EXPECT_EQ(list.GetSelectedItems(), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.GetCurrentItem(), 2);
    EXPECT_EQ(list.GetAnchorItem(), 2);
    list.MoveSelected(+1);
    EXPECT_EQ(list.GetItemsData(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list.GetCurrentItem(), 3);
}

// What the person does in the view is the list's at once, and the view, which shows it
// already, is not told again.
TEST_F(ListFixture, ThePersonsChangesComeUpFromTheView)
{
    Fill(5);
    list.OnViewChanged(RowRanges::FromRanges({{1, 3}}), 3, 1);
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(list.GetSelectedItems(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.GetCurrentItem(), 3);
    EXPECT_EQ(list.GetAnchorItem(), 1);
    list.OnViewChanged(RowRanges::FromRanges({{1, 4}}), 4);
    EXPECT_EQ(list.GetAnchorItem(), 1);
}

// A row brought into view for a question is current at once, even inside an update, with
// what the update changed so far shown first.
TEST_F(ListFixture, ShowItemActsAtOnce)
{
    Fill(4);
    const CListCtrl::CUpdate update(list);
    list.AppendItem(5);
    list.ItemChanged(1);
    list.ShowItem(4);
    EXPECT_EQ(Taken(), (Log{"appended 4 5", "rows 1 1", "current", "scroll 4"}));
    EXPECT_EQ(list.GetCurrentItem(), 4);
}
