#include "ui/win32/CExDlgWindow.h"
#include <algorithm>

namespace {
// The work area (the monitor less its task bars) of the monitor nearest the point.
RECT WorkAreaNear(POINT pt)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromPoint(pt, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}
} // namespace

// Where it was last time, or in the middle of the primary monitor's work area the first
// time; in both cases no larger than the work area and inside it, so a window kept on a
// monitor that is gone comes back into sight.
void CExDlgWindow::place(std::optional<DLGPOINT> ptFrame)
{
    RECT frame{};
    GetWindowRect(m_hwnd, &frame);
    const RECT area = WorkAreaNear(ptFrame ? POINT{ptFrame->x, ptFrame->y} : POINT{0, 0});
    const int areaCx = area.right - area.left;
    const int areaCy = area.bottom - area.top;
    const int cx = std::min<int>(frame.right - frame.left, areaCx);
    const int cy = std::min<int>(frame.bottom - frame.top, areaCy);
    int x = area.left + (areaCx - cx) / 2;
    int y = area.top + (areaCy - cy) / 2;
    if (ptFrame) {
        x = std::clamp<int>(ptFrame->x, area.left, area.right - cx);
        y = std::clamp<int>(ptFrame->y, area.top, area.bottom - cy);
    }
    SetWindowPos(m_hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}
