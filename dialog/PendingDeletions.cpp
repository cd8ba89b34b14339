/*
 * Walks the descending waiting rows backwards to build ascending ranges: 7, 5, 4 waiting gives 4
 * to 5, then 7.
 */
#include "dialog/PendingDeletions.h"

RowRanges PendingDeletions::take()
{
    std::vector<RowRanges::Range> ranges;
    for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row) {
        if (!ranges.empty() && ranges.back().second + 1 == *row)
            ranges.back().second = *row;
        else
            ranges.emplace_back(*row, *row);
    }
    m_rows.clear();
    return RowRanges::FromRanges(std::move(ranges));
}
