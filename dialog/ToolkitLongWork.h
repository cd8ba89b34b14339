#pragma once
#include "dialog/LongWorkPace.h"
#include <functional>
#include <string_view>

// What a toolkit does while long work runs in the window (see CLongWork): it shows the
// busy cursor and refuses input, and at the steps where the pace has it due, shows how far
// the work has got in a progress window with Stop and serves the events. Each toolkit's
// LongWork is one, made by the window port; the steps are taken here, so that the work
// keeps one pace in every toolkit.
class ToolkitLongWork {
public:
    explicit ToolkitLongWork(LongWorkTiming timing = {}) : m_pace(timing) {}
    virtual ~ToolkitLongWork() = default;
    ToolkitLongWork(const ToolkitLongWork&) = delete;
    ToolkitLongWork& operator=(const ToolkitLongWork&) = delete;

    // Runs before the events are served, so that what the work changed can be shown.
    void setBeforeServe(std::function<void()> beforeServe) { m_beforeServe = std::move(beforeServe); }

    // Tells that `done` items are handled and `current` (the folder being read, or the
    // file in hand) is where the work is; serves the events when they are due. False once
    // Stop was pressed: the caller ends after the item in hand.
    bool step(int done, std::string_view current);
    bool stopped() const { return m_stopped; }
    int handled() const { return m_done; }

protected:
    void stop() { m_stopped = true; }

    // The toolkit's own parts of serving the events.
    virtual bool progressShown() const = 0;
    virtual void showProgress() = 0;
    virtual void updateProgress(std::string_view current) = 0;
    // Serves what waits in the queue, dropping input meant for the window.
    virtual void serveEvents() = 0;

private:
    LongWorkPace m_pace;
    int m_done = 0;
    bool m_stopped = false;
    std::function<void()> m_beforeServe;
};
