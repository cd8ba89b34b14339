#include "dialog/LongWorkPace.h"

namespace {
constexpr unsigned kStepsPerLook = 8; // steps between two looks at the clock
} // namespace

LongWorkPace::LongWorkPace(LongWorkTiming timing, Now now) : m_timing(timing), m_now(now), m_started(now()) {}

bool LongWorkPace::serveDue()
{
    // The clock is read every few steps only: a step can take a microsecond.
    if (++m_steps % kStepsPerLook != 0 && m_timing.serveEvery.count() != 0)
        return false;
    const Clock::duration sinceStart = m_now() - m_started;
    if (sinceStart - m_lastServed < m_timing.serveEvery)
        return false;
    m_lastServed = sinceStart;
    return true;
}

bool LongWorkPace::progressDue() const
{
    return m_now() - m_started >= m_timing.showAfter;
}
