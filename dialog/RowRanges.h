#pragma once
#include <cstddef>
#include <utility>
#include <vector>

// A set of rows kept as ranges: ascending, apart and never touching, so a block of a
// million selected rows is one pair, and a lookup is a binary search over the ranges.
// Removing or inserting rows renumbers the rows below in one pass over the ranges.
class RowRanges {
public:
    using Range = std::pair<int, int>; // first and last row, both included

    bool empty() const { return m_ranges.empty(); }
    const std::vector<Range>& ranges() const { return m_ranges; }
    bool operator==(const RowRanges&) const = default;

    bool contains(int row) const;
    // The first row of the set after `after` (-1 to start from the top), or -1.
    int next(int after) const;
    // Every row of the set, ascending.
    std::vector<int> rows() const;
    // The number of rows in the set, from its ranges.
    int count() const;

    void clear() { m_ranges.clear(); }
    void add(int first, int last);
    void remove(int first, int last);
    void toggle(int first, int last);
    // Rows in any order, ranges overlapping or not.
    static RowRanges FromRanges(std::vector<Range> ranges);
    // One flag per row.
    static RowRanges FromFlags(const std::vector<char>& flags);
    // Sets flags[row] for each row of the set below flags.size().
    void fillFlags(std::vector<char>& flags) const;

    // The rows of `removed` leave: the rows of the set among them go, the rows below
    // them move up by the number removed above. Both sets ascending, as kept here.
    void removeRows(const RowRanges& removed);
    // Rows come in at `row`: the rows from there on move down `count` places.
    void insertRows(int row, int count);

private:
    // The index of the first range that ends at or after row.
    std::size_t firstEndingFrom(int row) const;

    std::vector<Range> m_ranges;
};

// Keeps the items of the rows not in `removed`, in their order, in one pass: one item a row.
template <typename Item>
void EraseRows(std::vector<Item>& items, const RowRanges& removed)
{
    std::size_t kept = 0;
    auto range = removed.ranges().begin();
    for (std::size_t row = 0; row < items.size(); ++row) {
        while (range != removed.ranges().end() && static_cast<std::size_t>(range->second) < row)
            ++range;
        if (range != removed.ranges().end() && static_cast<std::size_t>(range->first) <= row)
            continue;
        if (kept != row)
            items[kept] = std::move(items[row]);
        ++kept;
    }
    items.resize(kept);
}

// Where `row` goes when the rows of `removed` leave (rows removed themselves go to where
// the next kept row goes).
int RowAfterRemoval(const RowRanges& removed, int row);
