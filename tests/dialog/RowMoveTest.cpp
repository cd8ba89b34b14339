// Move Up and Move Down over rows alone: blocks of selected rows move as a whole, a block
// at the edge stays, and the selection and the current row go with their rows.
#include "dialog/RowMove.h"
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {
struct Rows {
    std::vector<int> items;
    RowRanges selection;
    int current = -1;

    Rows(int n, const std::vector<RowRanges::Range>& selected, int cur) : current(cur)
    {
        items.resize(static_cast<std::size_t>(n));
        std::iota(items.begin(), items.end(), 0);
        selection = RowRanges::FromRanges(selected);
    }
    ROWMOVE Move(int step) { return MoveSelectedRows(items, selection, current, step); }
};
} // namespace

TEST(RowMove, UpMovesEachBlockPastTheRowAbove)
{
    Rows rows(8, {{2, 3}, {5, 5}}, 3);
    const ROWMOVE moved = rows.Move(-1);
    EXPECT_EQ(rows.items, (std::vector<int>{0, 2, 3, 1, 5, 4, 6, 7}));
    EXPECT_EQ(rows.selection.rows(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(rows.current, 2); // its file went up with it
    EXPECT_EQ(moved.nFirst, 1);
    EXPECT_EQ(moved.nLast, 5);
}

TEST(RowMove, DownMovesEachBlockPastTheRowBelow)
{
    Rows rows(8, {{2, 3}, {5, 5}}, 5);
    const ROWMOVE moved = rows.Move(+1);
    EXPECT_EQ(rows.items, (std::vector<int>{0, 1, 4, 2, 3, 6, 5, 7}));
    EXPECT_EQ(rows.selection.rows(), (std::vector<int>{3, 4, 6}));
    EXPECT_EQ(rows.current, 6);
    EXPECT_EQ(moved.nFirst, 2);
    EXPECT_EQ(moved.nLast, 6);
}

TEST(RowMove, ABlockAtTheEdgeStaysAndTheOthersMove)
{
    Rows up(6, {{0, 1}, {3, 3}}, 0);
    up.Move(-1);
    EXPECT_EQ(up.items, (std::vector<int>{0, 1, 3, 2, 4, 5}));
    EXPECT_EQ(up.selection.rows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(up.current, 0);

    Rows down(6, {{2, 2}, {4, 5}}, 5);
    down.Move(+1);
    EXPECT_EQ(down.items, (std::vector<int>{0, 1, 3, 2, 4, 5}));
    EXPECT_EQ(down.selection.rows(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(down.current, 5);
}

TEST(RowMove, NothingMovesAtTheEdgeOrWithoutSelection)
{
    Rows top(4, {{0, 3}}, 1);
    EXPECT_EQ(top.Move(-1).nFirst, -1);
    EXPECT_EQ(top.Move(+1).nFirst, -1);
    EXPECT_EQ(top.items, (std::vector<int>{0, 1, 2, 3}));
    Rows none(4, {}, 2);
    EXPECT_EQ(none.Move(-1).nFirst, -1);
    EXPECT_EQ(none.current, 2);
}

// The row passed over takes the block's far end; the current row, when it is that row,
// goes there with it.
TEST(RowMove, TheRowPassedOverKeepsBeingCurrent)
{
    Rows up(5, {{2, 4}}, 1);
    up.Move(-1);
    EXPECT_EQ(up.items, (std::vector<int>{0, 2, 3, 4, 1}));
    EXPECT_EQ(up.current, 4);
    Rows down(5, {{0, 2}}, 3);
    down.Move(+1);
    EXPECT_EQ(down.items, (std::vector<int>{3, 0, 1, 2, 4}));
    EXPECT_EQ(down.current, 0);
}

// Moving up and then down puts every row back where it was.
TEST(RowMove, UpThenDownIsNoChange)
{
    Rows rows(10, {{1, 2}, {4, 4}, {6, 8}}, 7);
    const std::vector<int> before = rows.items;
    const RowRanges selected = rows.selection;
    rows.Move(-1);
    rows.Move(+1);
    EXPECT_EQ(rows.items, before);
    EXPECT_EQ(rows.selection, selected);
    EXPECT_EQ(rows.current, 7);
}
