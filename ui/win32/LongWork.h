#pragma once
#include "dialog/CWindowPort.h"
#include <functional>
#include <string_view>
#include <windows.h>

class CExDlgWindow;

// Work that runs inside the handler that started it (a walk of dropped folders, a rename
// pass) and may take long, as in the Qt window: while it lives the wait cursor shows and
// input to the window is dropped, not queued; every ~30 ms the messages are served, so the
// window repaints and Windows sees a live program; after 400 ms a progress window owned
// by the window shows how far the work has got and offers Stop. The close box and Escape
// stop the work as Stop does, and the window closes once the work has ended.
class LongWork : public ToolkitLongWork {
public:
    LongWork(CExDlgWindow& window, LongWorkKind kind, int total);
    ~LongWork() override;
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    void setBeforeServe(std::function<void()> beforeServe) override { m_beforeServe = std::move(beforeServe); }
    // False once Stop was pressed: the caller ends after the item in hand.
    bool step(int done, std::string_view current) override;
    int handled() const override { return m_done; }
    void stopAndClose()
    {
        m_stopped = true;
        m_closeWhenEnded = true;
    }

private:
    static INT_PTR CALLBACK ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void serve(std::string_view current);
    void showProgress();
    void updateProgress(std::string_view current);
    // Serves what waits in the queue, dropping input meant for the window.
    void pumpMessages();

    CExDlgWindow& m_window;
    LongWorkKind m_kind;
    int m_total;
    int m_done = 0;
    unsigned m_steps = 0;
    bool m_stopped = false;
    bool m_closeWhenEnded = false;
    ULONGLONG m_started;
    ULONGLONG m_lastServed = 0;
    HWND m_progress = nullptr;
    std::function<void()> m_beforeServe;
};
