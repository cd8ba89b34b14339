#pragma once
#include "dialog/CWindowPort.h"
#include <string_view>
#include <windows.h>

class CExDlgWindow;

// Work that runs inside the handler that started it (a walk of dropped folders, a rename
// pass) and may take long, as in the Qt window: while it lives the wait cursor shows and
// input to the window is dropped, not queued; every ~30 ms the messages are served, so the
// window repaints and Windows sees a live program; after 400 ms a progress window owned
// by the window shows how far the work has got and offers Stop. The close box and Escape
// stop the work as Stop does, and the window closes once the work has ended. A window can
// be given other timings (setTiming).
class LongWork : public ToolkitLongWork {
public:
    LongWork(CExDlgWindow& window, LongWorkKind kind, int total);
    ~LongWork() override;
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // The timing of the long work that starts in window from now on; work that runs keeps
    // its own. With both at 0 the progress window shows at the first item and the messages
    // are served after each one, so whoever watches the count sees every item.
    static void setTiming(HWND window, LongWorkTiming timing);
    static LongWorkTiming timing(HWND window);

    void stopAndClose()
    {
        stop();
        m_closeWhenEnded = true;
    }

protected:
    bool progressShown() const override { return m_progress != nullptr; }
    void showProgress() override;
    void updateProgress(std::string_view current) override;
    void serveEvents() override;

private:
    static INT_PTR CALLBACK ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    CExDlgWindow& m_window;
    LongWorkKind m_kind;
    int m_total;
    bool m_closeWhenEnded = false;
    HWND m_progress = nullptr;
};
