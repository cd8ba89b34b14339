/*
 * Checks the search for the lowest free id at or above a start, while ids are held, released and
 * cleared. Hand-picked runs put the edges of held stretches at block boundaries, and a random run
 * compares the allocator step by step with a plain set. That set, searched one id at a time, is
 * the reference, so both must receive the same holds and releases.
 */
#include "core/listing/IdAllocator.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// The plain answer: walk up from `from` past the held ids.
int ReferenceFirstFree(const std::set<int>& held, int from)
{
    // Ids begin at 1, so a start of 0 or less is raised to 1.
    int id = from < 1 ? 1 : from;
    while (held.count(id) != 0)
        ++id;
    return id;
}

TEST(IdAllocator, EmptyAnswersTheStartItself)
{
    IdAllocator ids;
    EXPECT_EQ(ids.firstFreeFrom(1), 1);
    EXPECT_EQ(ids.firstFreeFrom(5000), 5000);
    EXPECT_EQ(ids.firstFreeFrom(0), 1);
    EXPECT_FALSE(ids.isHeld(1));
}

TEST(IdAllocator, SkipsHeldRunsAcrossWordAndGroupEdges)
{
    // Each run ends or starts at a word (64) or summary group (4096) boundary.
    const std::vector<std::pair<int, int>> runs = {{1, 63},   {1, 64},      {1, 127},    {60, 4095}, {1, 4096},
                                                   {1, 4159}, {4096, 8191}, {1, 200000}, {3, 262143}};
    for (const auto& [first, last] : runs) {
        SCOPED_TRACE(std::to_string(first) + ".." + std::to_string(last));
        IdAllocator ids;
        for (int id = first; id <= last; ++id)
            ids.hold(id);
        EXPECT_EQ(ids.firstFreeFrom(first), last + 1);
        EXPECT_EQ(ids.firstFreeFrom(last), last + 1);
        EXPECT_EQ(ids.firstFreeFrom(last + 1), last + 1);
        if (first > 1) {
            EXPECT_EQ(ids.firstFreeFrom(1), 1);
        }
        // Opens one hole in a full run. For 1..63 the middle is 32: a search from 1 must stop
        // there, and one from 33 must go on to 64.
        const int middle = (first + last) / 2;
        ids.release(middle);
        EXPECT_EQ(ids.firstFreeFrom(first), middle);
        EXPECT_EQ(ids.firstFreeFrom(middle + 1), last + 1);
    }
}

TEST(IdAllocator, MatchesPlainSetUnderRandomHoldAndRelease)
{
    std::mt19937 rng(12345);
    for (const int range : {100, 5000, 20000}) {
        IdAllocator ids;
        std::set<int> held;
        std::uniform_int_distribution<int> pick(1, range);
        for (int step = 0; step < 30000; ++step) {
            const int id = pick(rng);
            // Mostly holds, so long full runs form.
            if (rng() % 4 != 0) {
                ids.hold(id);
                held.insert(id);
            } else {
                ids.release(id);
                held.erase(id);
            }
            // The start is drawn apart from the id just changed, so a search may begin inside a
            // held run or at a free id.
            const int from = pick(rng);
            ASSERT_EQ(ids.firstFreeFrom(from), ReferenceFirstFree(held, from)) << "from " << from;
            ASSERT_EQ(ids.isHeld(id), held.count(id) != 0);
        }
    }
}

TEST(IdAllocator, HoldIsIdempotentAndReleaseOfFreeIdIsHarmless)
{
    IdAllocator ids;
    for (int id = 1; id <= 64; ++id)
        ids.hold(id);
    // Holds are not counted: after this second hold, a single release must free 64 again.
    ids.hold(64);
    ids.release(1000);
    ids.release(0);
    EXPECT_EQ(ids.firstFreeFrom(1), 65);
    ids.release(64);
    ids.release(64);
    EXPECT_EQ(ids.firstFreeFrom(1), 64);
    ids.hold(64);
    EXPECT_EQ(ids.firstFreeFrom(1), 65);
}

TEST(IdAllocator, ClearFreesEverything)
{
    IdAllocator ids;
    for (int id = 1; id <= 5000; ++id)
        ids.hold(id);
    ids.clear();
    EXPECT_FALSE(ids.isHeld(1));
    EXPECT_FALSE(ids.isHeld(4096));
    EXPECT_EQ(ids.firstFreeFrom(1), 1);
    // The allocator must be usable after clearing, with nothing left over at 3 from the earlier
    // run.
    ids.hold(2);
    EXPECT_EQ(ids.firstFreeFrom(2), 3);
}

} // namespace
