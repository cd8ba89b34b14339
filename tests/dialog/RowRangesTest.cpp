/*
 * Checks RowRanges, a set of row numbers kept as ranges, against a plain model with one flag per
 * row. The random test applies each operation to both the set and the flags, cuts both to the same
 * length, then compares the form, the rows, the count and the lookups. FlagsOf turns a set into
 * the model's form, and IsCanonical checks the shape of the ranges, which flags alone cannot show.
 * A second test pins the merging of fixed ranges.
 */
#include "dialog/RowRanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The plain answer: one flag per row.
using Flags = std::vector<bool>;

Flags FlagsOf(const RowRanges& set, std::size_t rows)
{
    Flags flags(rows, false);
    for (const auto& [first, last] : set.ranges())
        for (int row = first; row <= last; ++row)
            if (static_cast<std::size_t>(row) < rows)
                flags[static_cast<std::size_t>(row)] = true;
    return flags;
}

// Ascending, apart and never touching: the one form each set has.
bool IsCanonical(const RowRanges& set)
{
    // Starting at -2 lets a first range begin at row 0 (0 > -1) but rejects one that begins at -1.
    // After a range ending at 4, a range from 5 fails because it touches, and one from 6 passes.
    int previousLast = -2;
    for (const auto& [first, last] : set.ranges()) {
        if (first > last || first <= previousLast + 1)
            return false;
        previousLast = last;
    }
    return true;
}

// Random adds, removes and toggles, and rows removed and inserted, on a short list,
// each checked against flags changed one row at a time.
TEST(RowRanges, AgreesWithOneFlagPerRow)
{
    // The fixed seed repeats the same steps on each run with a given standard library, so the
    // round and step printed by a failure can be reached again.
    std::mt19937 random(18);
    constexpr int kRows = 48;
    for (int round = 0; round < 300; ++round) {
        RowRanges set;
        Flags flags(kRows, false);
        for (int step = 0; step < 40; ++step) {
            const int rows = static_cast<int>(flags.size());
            std::uniform_int_distribution<int> anyRow(0, rows - 1);
            int first = anyRow(random);
            int last = anyRow(random);
            if (first > last)
                std::swap(first, last);
            switch (random() % 5) {
            case 0:
                set.add(first, last);
                for (int r = first; r <= last; ++r)
                    flags[static_cast<std::size_t>(r)] = true;
                break;
            case 1:
                set.remove(first, last);
                for (int r = first; r <= last; ++r)
                    flags[static_cast<std::size_t>(r)] = false;
                break;
            case 2:
                set.toggle(first, last);
                for (int r = first; r <= last; ++r)
                    flags[static_cast<std::size_t>(r)] = !flags[static_cast<std::size_t>(r)];
                break;
            case 3: {
                std::vector<RowRanges::Range> parts;
                for (int i = 0; i < 3; ++i) {
                    const int a = anyRow(random);
                    // Each part has one to four rows, cut at the last row. Parts may overlap or
                    // touch, so FromRanges has to merge them.
                    parts.emplace_back(a, std::min(rows - 1, a + static_cast<int>(random() % 4)));
                }
                const RowRanges removed = RowRanges::FromRanges(parts);
                const Flags gone = FlagsOf(removed, flags.size());
                const int probe = anyRow(random);
                // A row's new place is the number of kept rows before it, even when the row itself
                // goes: with 2-3 removed, probe 3 gives 2.
                int expectedPlace = 0;
                for (int r = 0; r < probe; ++r)
                    expectedPlace += gone[static_cast<std::size_t>(r)] ? 0 : 1;
                ASSERT_EQ(RowAfterRemoval(removed, probe), expectedPlace);
                // Unlike remove, which only clears rows, this closes the gap, so later rows move
                // up.
                set.removeRows(removed);
                Flags kept;
                std::vector<int> keptRows, allRows;
                for (std::size_t r = 0; r < flags.size(); ++r) {
                    allRows.push_back(static_cast<int>(r));
                    if (!gone[r]) {
                        kept.push_back(flags[r]);
                        keptRows.push_back(static_cast<int>(r));
                    }
                }
                EraseRows(allRows, removed);
                ASSERT_EQ(allRows, keptRows);
                kept.resize(kRows, false);
                flags = kept;
                break;
            }
            default: {
                const int count = 1 + static_cast<int>(random() % 3);
                // New rows come in unselected and split a range around them: 2-5 with two rows
                // inserted at 4 becomes 2-3 and 6-7.
                set.insertRows(first, count);
                flags.insert(flags.begin() + first, static_cast<std::size_t>(count), false);
                break;
            }
            }
            // Rows past the short list are not looked at: cut both to it.
            flags.resize(kRows, false);
            // An insert pushes rows at most three past the end. FlagsOf would ignore them, but
            // count and next would not.
            set.remove(kRows, kRows + 8);
            ASSERT_TRUE(IsCanonical(set)) << "round " << round << " step " << step;
            ASSERT_EQ(FlagsOf(set, kRows), flags) << "round " << round << " step " << step;
            ASSERT_EQ(set.count(), std::count(flags.begin(), flags.end(), true));
            // Runs from -1 to 46, so after + 1 is a valid index and next(-1) is asked for the
            // first row.
            const int after = anyRow(random) - 1;
            int expectedNext = -1;
            for (int r = after + 1; r < kRows && expectedNext < 0; ++r)
                if (flags[static_cast<std::size_t>(r)])
                    expectedNext = r;
            ASSERT_EQ(set.next(after), expectedNext);
            ASSERT_EQ(set.contains(after + 1), flags[static_cast<std::size_t>(after + 1)]);
        }
        std::vector<char> bytes(kRows, 0);
        set.fillFlags(bytes);
        ASSERT_EQ(RowRanges::FromFlags(bytes), set);
    }
}

TEST(RowRanges, FromRangesMergesOverlappingAndTouchingRanges)
{
    // 12-15 must keep its end at 15 although 13-14, inside it, comes later.
    const RowRanges set = RowRanges::FromRanges({{9, 9}, {0, 2}, {3, 4}, {7, 8}, {1, 1}, {12, 15}, {13, 14}});
    EXPECT_EQ(set.ranges(), (std::vector<RowRanges::Range>{{0, 4}, {7, 9}, {12, 15}}));
    EXPECT_EQ(set.rows(), (std::vector<int>{0, 1, 2, 3, 4, 7, 8, 9, 12, 13, 14, 15}));
}

} // namespace
