#pragma once
#include <functional>
#include <string_view>

// What a toolkit does while long work runs in the window (see CLongWork): it shows the
// busy cursor, refuses input, serves the events and offers Stop in a progress window.
// Each toolkit's LongWork is one, made by the window port.
class ToolkitLongWork {
public:
    virtual ~ToolkitLongWork() = default;
    // False once the person asked the work to stop.
    virtual bool step(int done, std::string_view current) = 0;
    virtual int handled() const = 0;
    virtual void setBeforeServe(std::function<void()> beforeServe) = 0;
};
