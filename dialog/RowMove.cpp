/*
 * Rotates each selected block of items with its one neighbour and rebuilds the selection from the
 * shifted ranges.
 */
#include "dialog/RowMove.h"
#include <algorithm>

ROWMOVE MoveSelectedRows(std::vector<int>& items, RowRanges& selection, int& nCurrent, int nStep)
{
    ROWMOVE moved;
    const int rows = static_cast<int>(items.size());
    std::vector<RowRanges::Range> ranges;
    ranges.reserve(selection.ranges().size());
    for (auto [first, last] : selection.ranges()) {
        // The selection may reach past the last item: it is cut to the existing rows, and a range
        // wholly beyond them is dropped.
        last = std::min(last, rows - 1);
        if (first > last)
            continue;
        // The row the block passes: above it going up, below it going down.
        const int passed = nStep < 0 ? first - 1 : last + 1;
        if (passed < 0 || passed >= rows) {
            ranges.emplace_back(first, last);
            continue;
        }
        const int item = items[static_cast<std::size_t>(passed)];
        // Going up with items A B C and rows 1 to 2 selected, A is held, B and C shift to rows 0
        // and 1, and A lands in row 2.
        if (nStep < 0) {
            std::move(items.begin() + first, items.begin() + last + 1, items.begin() + passed);
            items[static_cast<std::size_t>(last)] = item;
        } else {
            // Going down, source and target overlap at the end, so copying must start from the
            // last item.
            std::move_backward(items.begin() + first, items.begin() + last + 1, items.begin() + passed + 1);
            items[static_cast<std::size_t>(first)] = item;
        }
        if (nCurrent >= first && nCurrent <= last)
            nCurrent += nStep;
        else if (nCurrent == passed)
            nCurrent = nStep < 0 ? last : first;
        ranges.emplace_back(first + nStep, last + nStep);
        moved.nFirst = moved.nFirst < 0 ? std::min(first, passed) : std::min(moved.nFirst, std::min(first, passed));
        moved.nLast = std::max(moved.nLast, std::max(last, passed));
    }
    // Blocks that moved may now touch the blocks beside them.
    selection = RowRanges::FromRanges(std::move(ranges));
    return moved;
}
