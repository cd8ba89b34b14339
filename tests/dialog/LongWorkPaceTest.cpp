#include "dialog/LongWorkPace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The time the pace reads: moved by the test alone.
LongWorkPace::Clock::time_point g_now;

LongWorkPace::Clock::time_point FakeNow()
{
    return g_now;
}

// Which of the steps serve the events, as a string of '1' and '.' (step 1 first).
std::string ServedSteps(LongWorkPace& pace, int steps)
{
    std::string served;
    for (int step = 0; step < steps; ++step)
        served += pace.serveDue() ? '1' : '.';
    return served;
}

TEST(LongWorkPace, ServesAtEveryEighthStepOnceTheIntervalHasPassed)
{
    g_now = {};
    LongWorkPace pace({400ms, 30ms}, &FakeNow);
    // Before the interval has passed nothing is served, however many steps.
    EXPECT_EQ(ServedSteps(pace, 16), "................");
    g_now += 30ms;
    // The clock is looked at every eighth step only, and serving starts the next interval.
    EXPECT_EQ(ServedSteps(pace, 16), ".......1........");
    g_now += 29ms;
    EXPECT_EQ(ServedSteps(pace, 8), "........");
    g_now += 1ms;
    EXPECT_EQ(ServedSteps(pace, 8), ".......1");
}

TEST(LongWorkPace, WithoutAnIntervalServesEveryStep)
{
    g_now = {};
    LongWorkPace pace({400ms, 0ms}, &FakeNow);
    EXPECT_EQ(ServedSteps(pace, 10), "1111111111");
}

TEST(LongWorkPace, ShowsProgressOnceTheWorkHasRunItsDelay)
{
    struct Case {
        const char* why;
        std::chrono::milliseconds showAfter;
        std::chrono::milliseconds elapsed;
        bool due;
    };
    const std::vector<Case> cases = {
        {"at once when the delay is 0", 0ms, 0ms, true},
        {"not before the delay", 400ms, 399ms, false},
        {"at the delay", 400ms, 400ms, true},
        {"after it", 400ms, 5s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g_now = {};
        const LongWorkPace pace({c.showAfter, 30ms}, &FakeNow);
        g_now += c.elapsed;
        EXPECT_EQ(pace.progressDue(), c.due);
    }
}

} // namespace
