/*
 * Stores each step's count; only when serving is due does it update progress, run the hook and
 * serve events.
 */
#include "dialog/ToolkitLongWork.h"

bool ToolkitLongWork::step(int done, std::string_view current)
{
    m_done = done;
    if (m_pace.serveDue()) {
        if (!progressShown() && m_pace.progressDue())
            showProgress();
        if (progressShown())
            updateProgress(current);
        if (m_beforeServe)
            m_beforeServe();
        serveEvents();
    }
    return !m_stopped;
}
