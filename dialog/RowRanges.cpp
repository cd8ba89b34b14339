/*
 * Holds a set of rows as inclusive ranges and carries it through edits of the set and changes of
 * the list. The ranges stay ascending with at least one absent row between neighbours, so ranges
 * that come to touch are merged. The binary search in firstEndingFrom relies on that order and
 * gives most edits their starting place. removeRows and insertRows renumber the set when list rows
 * go or come, while add, remove and toggle only change which rows belong to it.
 */
#include "dialog/RowRanges.h"
#include <algorithm>

// Index of the first range whose last row is at or after `row`, or the number of ranges when none
// is. That range may start after `row`, so callers check its start.
std::size_t RowRanges::firstEndingFrom(int row) const
{
    const auto it = std::lower_bound(m_ranges.begin(), m_ranges.end(), row,
                                     [](const Range& r, int value) { return r.second < value; });
    return static_cast<std::size_t>(it - m_ranges.begin());
}

bool RowRanges::contains(int row) const
{
    const std::size_t i = firstEndingFrom(row);
    return i < m_ranges.size() && m_ranges[i].first <= row;
}

// The lowest row of the set above `after`, or -1. With 2 to 4 and 8 in the set, 3 gives 4, 4 gives
// 8 and 8 gives -1; passing -1 starts from row 0.
int RowRanges::next(int after) const
{
    const std::size_t i = firstEndingFrom(after + 1);
    if (i == m_ranges.size())
        return -1;
    return std::max(m_ranges[i].first, after + 1);
}

std::vector<int> RowRanges::rows() const
{
    std::vector<int> all;
    for (const auto& [first, last] : m_ranges)
        for (int row = first; row <= last; ++row)
            all.push_back(row);
    return all;
}

int RowRanges::count() const
{
    int rows = 0;
    for (const auto& [first, last] : m_ranges)
        rows += last - first + 1;
    return rows;
}

// The ranges that touch [first, last] (overlap or adjoin) become one.
void RowRanges::add(int first, int last)
{
    if (first > last)
        return;
    // Searching from first - 1 also finds a range that ends just before the new one: adding 5 to 6
    // to the ranges 2 to 4 and 7 to 9 leaves the single range 2 to 9.
    const std::size_t begin = firstEndingFrom(first == 0 ? 0 : first - 1);
    std::size_t end = begin;
    while (end < m_ranges.size() && m_ranges[end].first <= last + 1) {
        first = std::min(first, m_ranges[end].first);
        last = std::max(last, m_ranges[end].second);
        ++end;
    }
    if (begin == end) {
        m_ranges.insert(m_ranges.begin() + static_cast<std::ptrdiff_t>(begin), Range{first, last});
        return;
    }
    m_ranges[begin] = {first, last};
    m_ranges.erase(m_ranges.begin() + static_cast<std::ptrdiff_t>(begin) + 1,
                   m_ranges.begin() + static_cast<std::ptrdiff_t>(end));
}

void RowRanges::remove(int first, int last)
{
    if (first > last)
        return;
    const std::size_t begin = firstEndingFrom(first);
    std::size_t end = begin;
    std::vector<Range> kept;
    while (end < m_ranges.size() && m_ranges[end].first <= last) {
        const auto [a, b] = m_ranges[end];
        if (a < first)
            kept.emplace_back(a, first - 1);
        // One range can leave a piece on both sides: removing 4 to 6 from 2 to 9 keeps 2 to 3 and
        // 7 to 9.
        if (b > last)
            kept.emplace_back(last + 1, b);
        ++end;
    }
    m_ranges.erase(m_ranges.begin() + static_cast<std::ptrdiff_t>(begin),
                   m_ranges.begin() + static_cast<std::ptrdiff_t>(end));
    m_ranges.insert(m_ranges.begin() + static_cast<std::ptrdiff_t>(begin), kept.begin(), kept.end());
}

void RowRanges::toggle(int first, int last)
{
    if (first > last)
        return;
    // The rows of [first, last] outside the set, worked out before the set changes.
    std::vector<Range> gaps;
    int from = first;
    for (std::size_t i = firstEndingFrom(first); i < m_ranges.size() && m_ranges[i].first <= last; ++i) {
        if (m_ranges[i].first > from)
            gaps.emplace_back(from, m_ranges[i].first - 1);
        from = m_ranges[i].second + 1;
    }
    if (from <= last)
        gaps.emplace_back(from, last);
    // Removal comes first, as it would otherwise take the added gaps away again. Toggling 3 to 8
    // with 5 to 6 in the set leaves 3 to 4 and 7 to 8.
    remove(first, last);
    for (const auto& [a, b] : gaps)
        add(a, b);
}

RowRanges RowRanges::FromRanges(std::vector<Range> ranges)
{
    std::sort(ranges.begin(), ranges.end());
    RowRanges set;
    for (const auto& [first, last] : ranges) {
        if (first > last)
            continue;
        // The maximum matters when a range lies inside the one before: 1 to 9 followed by 3 to 4
        // stays 1 to 9.
        if (!set.m_ranges.empty() && first <= set.m_ranges.back().second + 1)
            set.m_ranges.back().second = std::max(set.m_ranges.back().second, last);
        else
            set.m_ranges.emplace_back(first, last);
    }
    return set;
}

RowRanges RowRanges::FromFlags(const std::vector<char>& flags)
{
    RowRanges set;
    const int n = static_cast<int>(flags.size());
    for (int row = 0; row < n; ++row) {
        if (!flags[static_cast<std::size_t>(row)])
            continue;
        if (!set.m_ranges.empty() && set.m_ranges.back().second == row - 1)
            set.m_ranges.back().second = row;
        else
            set.m_ranges.emplace_back(row, row);
    }
    return set;
}

void RowRanges::fillFlags(std::vector<char>& flags) const
{
    const int n = static_cast<int>(flags.size());
    for (const auto& [first, last] : m_ranges) {
        // The ranges ascend, so no later one can fit either. Flags of rows outside the set keep
        // their values.
        if (first >= n)
            break;
        std::fill(flags.begin() + first, flags.begin() + std::min(last, n - 1) + 1, 1);
    }
}

// One pass over both sets: each kept part of a range moves up by the rows removed above it.
void RowRanges::removeRows(const RowRanges& removed)
{
    std::vector<Range> result;
    result.reserve(m_ranges.size());
    // Rows removed between two ranges can bring them together: 1 to 2 and 5 to 6 without rows 3 to
    // 4 become 1 to 4.
    const auto append = [&result](int first, int last) {
        if (!result.empty() && result.back().second + 1 >= first)
            result.back().second = last;
        else
            result.emplace_back(first, last);
    };
    auto gone = removed.m_ranges.begin();
    int removedAbove = 0; // rows of the ranges before `gone`
    for (auto [first, last] : m_ranges) {
        while (first <= last) {
            while (gone != removed.m_ranges.end() && gone->second < first) {
                removedAbove += gone->second - gone->first + 1;
                ++gone;
            }
            if (gone == removed.m_ranges.end() || gone->first > last) {
                append(first - removedAbove, last - removedAbove);
                break;
            }
            if (gone->first > first)
                append(first - removedAbove, gone->first - 1 - removedAbove);
            // `gone` stays put here because it may reach into the next range too; it is counted in
            // removedAbove once `first` has passed its end.
            first = gone->second + 1;
        }
    }
    m_ranges = std::move(result);
}

void RowRanges::insertRows(int row, int count)
{
    if (count <= 0)
        return;
    std::size_t i = firstEndingFrom(row);
    if (i < m_ranges.size() && m_ranges[i].first < row) {
        // The new rows split this range; they are not in the set.
        const Range below{row + count, m_ranges[i].second + count};
        m_ranges[i].second = row - 1;
        m_ranges.insert(m_ranges.begin() + static_cast<std::ptrdiff_t>(i) + 1, below);
        // Both halves already have their final numbers: two rows inserted at 5 turn 3 to 7 into 3
        // to 4 and 7 to 9. Only the ranges after them still shift.
        i += 2;
    }
    for (; i < m_ranges.size(); ++i) {
        m_ranges[i].first += count;
        m_ranges[i].second += count;
    }
}

// Counts just the removed rows before `row`: with 1 to 2 and 5 to 8 removed, row 9 becomes 3. A
// removed row gets the number of the next remaining row, so 6 also gives 3.
int RowAfterRemoval(const RowRanges& removed, int row)
{
    int removedAbove = 0;
    for (const auto& [first, last] : removed.ranges()) {
        if (first >= row)
            break;
        removedAbove += std::min(last, row - 1) - first + 1;
    }
    return row - removedAbove;
}
