#include "core/listing/PathIndex.h"
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {
std::set<int> IdsUnder(const PathIndex& index, std::uint64_t hash)
{
    std::set<int> ids;
    index.any(hash, [&](int id) {
        ids.insert(id);
        return false;
    });
    return ids;
}
} // namespace

TEST(PathIndex, EqualHashesKeepEveryIdAndEraseOnlyTheOneNamed)
{
    PathIndex index;
    EXPECT_TRUE(IdsUnder(index, 7).empty());
    // Hashes that fall in the same slot, and one hash shared by several ids.
    for (int id : {1, 2, 3})
        index.insert(7, id);
    index.insert(7 + 64, 4);
    index.insert(7 + 128, 5);
    EXPECT_EQ(IdsUnder(index, 7), (std::set<int>{1, 2, 3}));
    EXPECT_EQ(IdsUnder(index, 7 + 128), (std::set<int>{5}));

    index.erase(7, 2);
    index.erase(7, 99); // not there: nothing happens
    index.erase(8, 1);  // other hash: nothing happens
    EXPECT_EQ(IdsUnder(index, 7), (std::set<int>{1, 3}));
    // An erased slot in the middle of a probe run does not hide what lies behind it.
    EXPECT_EQ(IdsUnder(index, 7 + 128), (std::set<int>{5}));
    EXPECT_TRUE(index.any(7, [](int id) { return id == 3; }));
    EXPECT_FALSE(index.any(7, [](int id) { return id == 2; }));
}

TEST(PathIndex, GrowingAndChurnKeepEveryLiveEntry)
{
    PathIndex index;
    const int n = 5000;
    for (int id = 1; id <= n; ++id)
        index.insert(static_cast<std::uint64_t>(id) * 0x9e3779b97f4a7c15ULL, id);
    // Erase and insert again many times, as renames back and forth do.
    for (int round = 0; round < 20; ++round)
        for (int id = 1; id <= n; id += 3) {
            index.erase(static_cast<std::uint64_t>(id) * 0x9e3779b97f4a7c15ULL, id);
            index.insert(static_cast<std::uint64_t>(id) * 0x9e3779b97f4a7c15ULL, id);
        }
    for (int id = 1; id <= n; ++id)
        ASSERT_EQ(IdsUnder(index, static_cast<std::uint64_t>(id) * 0x9e3779b97f4a7c15ULL), (std::set<int>{id})) << id;
    index.clear();
    EXPECT_TRUE(IdsUnder(index, 0x9e3779b97f4a7c15ULL).empty());
}
