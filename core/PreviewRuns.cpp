/*
 * Keeps the runs as a stack whose reach shrinks towards the back, so a search from there meets the
 * newest run first.
 */
#include "core/PreviewRuns.h"

const PreviewRuns::Run& PreviewRuns::start(std::string format, int rowsReached)
{
    // With reaches 100 and 40 held, a new reach of 60 drops the 40 and keeps the 100.
    while (!m_runs.empty() && m_runs.back().rowsReached <= rowsReached)
        m_runs.pop_back();
    m_runs.push_back({++m_lastSerial, std::move(format), rowsReached});
    return m_runs.back();
}

const PreviewRuns::Run* PreviewRuns::runOf(int row) const
{
    for (auto run = m_runs.rbegin(); run != m_runs.rend(); ++run) {
        if (row < run->rowsReached)
            return &*run;
    }
    return nullptr;
}
