#pragma once
#include <chrono>

// How soon long work in a window shows its progress window, and how often it serves the
// window's events while it runs.
struct LongWorkTiming {
    std::chrono::milliseconds showAfter{400};
    std::chrono::milliseconds serveEvery{30}; // 0: after every item
};

// The clock of one long work, so that every toolkit's progress window keeps one pace:
// at which of the work's steps the events are due, and whether the progress window is
// due yet.
class LongWorkPace {
public:
    using Clock = std::chrono::steady_clock;
    using Now = Clock::time_point (*)();

    explicit LongWorkPace(LongWorkTiming timing = {}, Now now = &Clock::now);

    // Counts one step of the work: true when the events are due to be served at it.
    bool serveDue();
    // Whether the work has run long enough to show its progress.
    bool progressDue() const;

private:
    LongWorkTiming m_timing;
    Now m_now;
    Clock::time_point m_started;
    Clock::duration m_lastServed{}; // after the start
    unsigned m_steps = 0;
};
