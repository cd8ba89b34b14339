#pragma once
#include <functional>
#include <windows.h>

// A message-only window of the driver's own on the program's thread: what it is posted
// runs from whichever message loop is turning then (the main window's, a message box's,
// a long work's), in the order posted, as a person's actions reach the program.
class DriverWindow {
public:
    DriverWindow();
    ~DriverWindow();
    DriverWindow(const DriverWindow&) = delete;
    DriverWindow& operator=(const DriverWindow&) = delete;

    // Runs the action once, from the message loop, after what is posted already.
    void Post(std::function<void()> action);
    // Runs the action once, from the message loop, about this many milliseconds from now.
    void After(unsigned milliseconds, std::function<void()> action);

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_hwnd = nullptr;
    UINT_PTR m_nextTimer = 1;
};
