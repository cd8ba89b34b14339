/*
 * Runs closures from the thread's message loop by way of an invisible window. A posted action
 * travels as a heap pointer in the message's lParam and Proc frees it after the call; a delayed
 * one waits in a map shared by every DriverWindow, keyed by window and timer id. The destructor
 * empties both stores before the window goes.
 */
#include "DriverWindow.h"
#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr UINT kRunPosted = WM_APP + 1;
constexpr wchar_t kClassName[] = L"QuillfoldScenarioDriver";

using Action = std::function<void()>;

// Timers' actions, by timer id, per window.
std::map<std::pair<HWND, UINT_PTR>, Action>& TimerActions()
{
    static std::map<std::pair<HWND, UINT_PTR>, Action> actions;
    return actions;
}

} // namespace

DriverWindow::DriverWindow()
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    RegisterClassExW(&wc); // fails harmlessly when registered by an earlier script
    m_hwnd = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    if (!m_hwnd)
        throw std::runtime_error("the scenario driver's window could not be made");
}

DriverWindow::~DriverWindow()
{
    auto& timers = TimerActions();
    for (auto it = timers.begin(); it != timers.end();)
        it = it->first.first == m_hwnd ? timers.erase(it) : std::next(it);
    // Posted actions not yet run are dropped with the window.
    MSG msg;
    // Has to come before DestroyWindow, which discards the window's queued messages and would leak
    // the actions they point to.
    while (PeekMessageW(&msg, m_hwnd, kRunPosted, kRunPosted, PM_REMOVE))
        delete reinterpret_cast<Action*>(msg.lParam);
    DestroyWindow(m_hwnd);
}

void DriverWindow::Post(std::function<void()> action)
{
    auto* posted = new Action(std::move(action));
    // A successful post hands ownership to the message; after a failed one the action is still
    // owned here.
    if (!PostMessageW(m_hwnd, kRunPosted, 0, reinterpret_cast<LPARAM>(posted)))
        delete posted;
}

void DriverWindow::After(unsigned milliseconds, std::function<void()> action)
{
    const UINT_PTR id = m_nextTimer++;
    TimerActions()[{m_hwnd, id}] = std::move(action);
    SetTimer(m_hwnd, id, milliseconds, nullptr);
}

LRESULT CALLBACK DriverWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kRunPosted) {
        // Frees the action even if it throws.
        const std::unique_ptr<Action> action(reinterpret_cast<Action*>(lParam));
        (*action)();
        return 0;
    }
    if (message == WM_TIMER) {
        // A Windows timer repeats until killed, so it is stopped before the action, which may turn
        // a message loop of its own.
        KillTimer(hwnd, wParam);
        auto& timers = TimerActions();
        const auto found = timers.find({hwnd, wParam});
        if (found != timers.end()) {
            // Taken out of the map first, so the entry is gone if the action calls After or
            // destroys this window.
            const Action action = std::move(found->second);
            timers.erase(found);
            action();
        }
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
