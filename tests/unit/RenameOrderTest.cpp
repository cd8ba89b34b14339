/*
 * Checks the order in which rows are renamed when one row's target is still another row's name,
 * with strings in memory in place of files. Play reaches the rows from first to last, does what
 * RenameOrder answers for each, and reports every finished row back through settle, which hands
 * out the rows that were waiting for it. The tests compare the resulting log and final names with
 * tables, or with a large generated rotation.
 */
#include "core/rename/RenameOrder.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Plays a pass over names alone: rows hold names, "held" names belong to no row (an
// unlisted file). Every rename that finds its target taken fails and is left, as a person
// answering No would. Returns what happened, one word per event, and the names at the end.
struct Played {
    std::string log;
    std::vector<std::string> names;
};

// Needs a target for each name. names is a copy that changes as rows are renamed, so each later
// question sees the names as they are by then.
Played Play(std::vector<std::string> names, const std::vector<std::string>& targets,
            const std::vector<std::string>& held = {})
{
    const int rows = static_cast<int>(names.size());
    RenameOrder order(rows);
    Played out;
    // Gives the row that has the wanted name now, which may be the asking row itself, or -1 when
    // no row has it.
    const auto holderOf = [&](int row) {
        for (int r = 0; r < rows; ++r)
            if (names[static_cast<std::size_t>(r)] == targets[static_cast<std::size_t>(row)])
                return r;
        return -1;
    };
    const auto taken = [&](int row) {
        const int h = holderOf(row);
        const std::string& t = targets[static_cast<std::size_t>(row)];
        // A row's own name does not block it. Names in held do, though RenameOrder is told -1 for
        // them, so such a row is tried and fails.
        return (h >= 0 && h != row) || std::find(held.begin(), held.end(), t) != held.end();
    };
    const auto tryInTurn = [&](std::vector<int> due) {
        // due is a stack with the next row at its back, hence the reversal here and the reverse
        // iterators below. Rows released by r are tried before those already due.
        std::reverse(due.begin(), due.end());
        while (!due.empty()) {
            const int r = due.back();
            due.pop_back();
            if (taken(r)) {
                out.log += "fail" + std::to_string(r) + " ";
            } else {
                names[static_cast<std::size_t>(r)] = targets[static_cast<std::size_t>(r)];
                out.log += "rename" + std::to_string(r) + " ";
            }
            // Called after a failure too, or the rows waiting for r would never be tried. In
            // "wait0 fail1 fail0", row 1 keeps its name b, so row 0, released by it, fails as
            // well.
            const std::vector<int> next = order.settle(r);
            due.insert(due.end(), next.rbegin(), next.rend());
        }
    };
    for (int row = 0; row < rows; ++row) {
        switch (order.reach(row, holderOf(row))) {
        case RenameOrder::Step::Rename:
            tryInTurn({row});
            break;
        case RenameOrder::Step::Wait:
            out.log += "wait" + std::to_string(row) + " ";
            break;
        case RenameOrder::Step::CloseRing: {
            out.log += "ring";
            std::vector<std::string> before = names;
            const std::vector<int>& ring = order.ring();
            // Members are renamed without asking whether the target is taken, since each target is
            // the name of another member. The ring begins with the row just reached and goes on to
            // the holder of its target: with a, b, c going to b, c, a, row 2 wants a from row 0,
            // which wants b from row 1, giving ring-2-0-1.
            for (const int member : ring) {
                out.log += "-" + std::to_string(member);
                names[static_cast<std::size_t>(member)] = targets[static_cast<std::size_t>(member)];
            }
            out.log += " ";
            // Rows outside the ring may have waited for a member. In "a chain into a ring", row 0
            // wants a, which row 2 has just taken, so it fails.
            tryInTurn(order.settle(ring));
            break;
        }
        }
    }
    for (int row = 0; row < rows; ++row)
        EXPECT_FALSE(order.isWaiting(row)) << "row " << row << " still waits at the end";
    out.names = names;
    return out;
}

TEST(RenameOrder, RowsWaitForTheRowsThatHoldTheirTargets)
{
    struct Case {
        const char* what;
        std::vector<std::string> names, targets, held;
        std::string log;
        std::vector<std::string> end;
    };
    // The log pins the order and not only the outcome. In "renumber up", rows 0 to 3 wait for the
    // next row; row 4 finds "6" free, and its rename releases row 3, then 2, 1 and 0.
    const std::vector<Case> cases = {
        {"renumber up",
         {"1", "2", "3", "4", "5"},
         {"2", "3", "4", "5", "6"},
         {},
         "wait0 wait1 wait2 wait3 rename4 rename3 rename2 rename1 rename0 ",
         {"2", "3", "4", "5", "6"}},
        {"renumber down", {"1", "2", "3"}, {"0", "1", "2"}, {}, "rename0 rename1 rename2 ", {"0", "1", "2"}},
        {"onto itself", {"a", "b"}, {"a", "b"}, {}, "rename0 rename1 ", {"a", "b"}},
        {"swap", {"a", "b"}, {"b", "a"}, {}, "wait0 ring-1-0 ", {"b", "a"}},
        {"rotation of three", {"a", "b", "c"}, {"b", "c", "a"}, {}, "wait0 wait1 ring-2-0-1 ", {"b", "c", "a"}},
        {"rotation against the rows", {"a", "b", "c"}, {"c", "a", "b"}, {}, "wait0 wait1 ring-2-1-0 ", {"c", "a", "b"}},
        {"a chain ending at an unlisted file", {"a", "b"}, {"b", "x"}, {"x"}, "wait0 fail1 fail0 ", {"a", "b"}},
        {"held by an earlier row that stays", {"x", "y"}, {"x", "x"}, {}, "rename0 fail1 ", {"x", "y"}},
        {"two wait for one name",
         {"p", "q", "h"},
         {"h", "h", "k"},
         {},
         "wait0 wait1 rename2 rename0 fail1 ",
         {"h", "q", "k"}},
        {"a chain into a ring", {"z", "a", "b"}, {"a", "b", "a"}, {}, "wait0 wait1 ring-2-1 fail0 ", {"z", "b", "a"}},
        {"a row waits for a waiting row",
         {"a", "c", "b"},
         {"b", "a", "d"},
         {},
         "wait0 wait1 rename2 rename0 rename1 ",
         {"b", "a", "d"}},
        {"a long rotation",
         {"0", "1", "2", "3", "4", "5"},
         {"1", "2", "3", "4", "5", "0"},
         {},
         "wait0 wait1 wait2 wait3 wait4 ring-5-0-1-2-3-4 ",
         {"1", "2", "3", "4", "5", "0"}},
        {"two rings",
         {"a", "b", "c", "d"},
         {"b", "a", "d", "c"},
         {},
         "wait0 ring-1-0 wait2 ring-3-2 ",
         {"b", "a", "d", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Played played = Play(c.names, c.targets, c.held);
        EXPECT_EQ(played.log, c.log);
        EXPECT_EQ(played.names, c.end);
    }
}

// A ring is found however the chain of waiting rows grew, in any order of the rows.
TEST(RenameOrder, EveryRotationOfManyRowsIsOneRing)
{
    const int rows = 2000;
    // Each step shares no factor with 2000, so the names are 0 to 1999 once each. The step decides
    // where the next link lies: row 0 wants "1", held by row 1 with step 1, by row 1143 with step
    // 7 and by row 999 with step 999.
    for (const int step : {1, 7, 999}) {
        std::vector<std::string> names, targets;
        for (int r = 0; r < rows; ++r) {
            names.push_back(std::to_string(r * step % rows));
            targets.push_back(std::to_string((r * step + 1) % rows));
        }
        const Played played = Play(names, targets);
        // No target is free at the start, so all rows can only reach theirs if the ring is found
        // and closed.
        EXPECT_EQ(played.names, targets) << "step " << step;
        EXPECT_EQ(played.log.find("fail"), std::string::npos) << "step " << step;
    }
}

} // namespace
