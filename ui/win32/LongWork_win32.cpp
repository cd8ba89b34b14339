/*
 * Keeps the window alive during long work by serving its messages, and shows a progress window
 * with a Stop button. The constructor registers the work with the main window and the destructor
 * takes it off again, so the window holds the pointer only while the object lives. serveEvents
 * sorts the waiting messages into those that stop the work, those that are dropped and those that
 * are delivered. updateProgress writes into the controls that showProgress has made. Stopping is a
 * request through stop(); the progress window stays until the destructor removes it.
 */
#include "core/fs/win32/Win32Text.h"
#include "dialog/ControlTemplate.h"
#include "ui/win32/CExDlgWindow.h"
#include "ui/win32/DialogTemplate.h"
#include "ui/win32/LongWork.h"
#include <array>
#include <chrono>
#include <commctrl.h>
#include <shellapi.h>
#include <string>

namespace {
constexpr int IDC_PROGRESS_TEXT = 100;
constexpr int IDC_PROGRESS_BAR = 101;
constexpr DLGSIZE kProgressSize{230, 66};
// In dialog units, like the controls below: the text takes 7 to 25 from the top, the bar 30 to 40
// and the button 46 to 60, within a height of 66. The bar is not in the table because the template
// builder has no class for it; showProgress creates it separately.
constexpr DLGRECT kBarDu{7, 30, 216, 10};
const std::array<ControlTemplate, 2> kProgressControls = {{
    {IDC_PROGRESS_TEXT, "IDC_PROGRESS_TEXT", ControlTemplate::WrappingLabel, "", {7, 7, 216, 18}},
    {IDCANCEL, "IDCANCEL", ControlTemplate::PushButton, "Stop", {173, 46, 50, 14}},
}};

// The window's own timing, kept with the window as its properties so that it goes with
// it. GetPropW answers null for a property the window lacks, so each holds its
// milliseconds plus one; the usual timing is no property at all, which leaves none to
// remove when the window is destroyed.
constexpr const wchar_t* kShowAfterProperty = L"QuillfoldLongWorkShowAfter";
constexpr const wchar_t* kServeEveryProperty = L"QuillfoldLongWorkServeEvery";

// A time of 0 ms is stored as 1 and read back as 0, which keeps it apart from a missing property.
// Going back to the usual time removes the property.
void KeepMilliseconds(HWND window, const wchar_t* name, std::chrono::milliseconds value,
                      std::chrono::milliseconds usual)
{
    if (value == usual)
        RemovePropW(window, name);
    else
        SetPropW(window, name, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(value.count() + 1)));
}

std::chrono::milliseconds KeptMilliseconds(HWND window, const wchar_t* name, std::chrono::milliseconds usual)
{
    const auto kept = reinterpret_cast<INT_PTR>(GetPropW(window, name));
    return kept == 0 ? usual : std::chrono::milliseconds(kept - 1);
}

bool IsInput(UINT message)
{
    // A left press on the frame is let through, so the caption and the close box still respond
    // while the work runs.
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
        || (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK && message != WM_NCLBUTTONDOWN)
        || message == WM_DROPFILES || message == WM_CONTEXTMENU;
}

// Centres window over owner.
void CentreOver(HWND window, HWND owner)
{
    RECT outer{};
    RECT inner{};
    GetWindowRect(owner, &outer);
    GetWindowRect(window, &inner);
    const int cx = inner.right - inner.left;
    const int cy = inner.bottom - inner.top;
    // The sum of the owner's edges less the window's width, halved: an owner from 100 to 900 and a
    // window 300 wide give 350, which leaves 250 on either side.
    SetWindowPos(window, nullptr, (outer.left + outer.right - cx) / 2, (outer.top + outer.bottom - cy) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
} // namespace

LongWork::LongWork(CExDlgWindow& window, LongWorkKind kind, int total)
    : ToolkitLongWork(timing(window.hwnd())), m_window(window), m_kind(kind), m_total(total)
{
    // The timing was read from the window in the initialiser above, so a later setTiming doesn't
    // touch this work.
    m_window.setLongWork(this);
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

LongWork::~LongWork()
{
    // The window must not keep a pointer to an object that is going away.
    m_window.setLongWork(nullptr);
    if (m_progress)
        DestroyWindow(m_progress);
    POINT pt;
    GetCursorPos(&pt);
    SetCursorPos(pt.x, pt.y); // the window sets its own cursor again
    // After the handler that ran the work has returned, as if asked only now.
    if (m_closeWhenEnded)
        PostMessageW(m_window.hwnd(), WM_CLOSE, 0, 0);
}

void LongWork::setTiming(HWND window, LongWorkTiming timing)
{
    // A default LongWorkTiming holds the usual times, here and in timing().
    const LongWorkTiming usual;
    KeepMilliseconds(window, kShowAfterProperty, timing.showAfter, usual.showAfter);
    KeepMilliseconds(window, kServeEveryProperty, timing.serveEvery, usual.serveEvery);
}

LongWorkTiming LongWork::timing(HWND window)
{
    LongWorkTiming timing;
    timing.showAfter = KeptMilliseconds(window, kShowAfterProperty, timing.showAfter);
    timing.serveEvery = KeptMilliseconds(window, kServeEveryProperty, timing.serveEvery);
    return timing;
}

void LongWork::serveEvents()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            stopAndClose();
            // The quit message was taken off the queue, so it is posted again for the loop
            // outside. Returning at once matters: this loop would otherwise fetch it again and
            // again.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        const HWND main = m_window.hwnd();
        // The progress window is owned by the main window but is not its child, so its own input
        // isn't dropped below.
        const bool toWindow = msg.hwnd == main || IsChild(main, msg.hwnd);
        // Tested before the input check, which would drop Escape along with the other keys.
        if (toWindow && msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            stopAndClose();
            continue;
        }
        if (toWindow && IsInput(msg.message)) {
            // A dropped WM_DROPFILES still owns the memory of its file list, which has to be
            // released.
            if (msg.message == WM_DROPFILES)
                DragFinish(reinterpret_cast<HDROP>(msg.wParam));
            continue;
        }
        // Gives the progress window its dialog keys; Escape there arrives in ProgressProc as
        // IDCANCEL.
        if (m_progress && IsDialogMessageW(m_progress, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

INT_PTR CALLBACK LongWork::ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // Keeps the LongWork passed as the creation parameter. Messages that come before this one
        // find a null pointer below and are left to the default handling.
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        return TRUE;
    }
    auto* self = reinterpret_cast<LongWork*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (self && ((message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || message == WM_CLOSE)) {
        self->stop();
        // The window stays up until the work has ended, so the greyed button shows that the
        // request was taken. Only stop() is called here, which leaves the main window open.
        EnableWindow(GetDlgItem(hwnd, IDCANCEL), FALSE);
        return TRUE;
    }
    return FALSE;
}

void LongWork::showProgress()
{
    const std::string caption = Narrow(m_window.caption());
    const std::vector<WORD> words =
        BuildDialogTemplate(caption, WS_POPUP | WS_CAPTION | DS_MODALFRAME, kProgressSize, kProgressControls);
    m_progress = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), AsTemplate(words), m_window.hwnd(), ProgressProc,
                                            reinterpret_cast<LPARAM>(this));
    // Without a progress window m_progress stays null, so progressShown() goes on answering false.
    if (!m_progress)
        return;
    RECT bar{kBarDu.x, kBarDu.y, kBarDu.x + kBarDu.cx, kBarDu.y + kBarDu.cy};
    // Turns dialog units into pixels by the dialog's font, so it needs the window to exist. It
    // takes edges rather than sizes: the bar goes in as 7, 30, 223, 40.
    MapDialogRect(m_progress, &bar);
    // A walk has no total to measure against, so its bar just keeps moving; other work gets a
    // range from 0 to m_total.
    const DWORD style = WS_CHILD | WS_VISIBLE | (m_kind == LongWorkKind::Walk ? PBS_MARQUEE : 0);
    const HWND progressBar = CreateWindowExW(
        0, PROGRESS_CLASSW, L"", style, bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top, m_progress,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PROGRESS_BAR)), GetModuleHandleW(nullptr), nullptr);
    if (m_kind == LongWorkKind::Walk)
        SendMessageW(progressBar, PBM_SETMARQUEE, TRUE, 0);
    else
        SendMessageW(progressBar, PBM_SETRANGE32, 0, m_total);
    CentreOver(m_progress, m_window.hwnd());
    // The template has no WS_VISIBLE, so the window appears only now, with its bar in place and
    // already centred.
    ShowWindow(m_progress, SW_SHOW);
}

void LongWork::updateProgress(std::string_view current)
{
    std::string text;
    // A walk reads "12 files found", then "Reading" and the current name on the next line; other
    // work reads "Row 3 of 10" with the name below, and moves the bar to 3.
    if (m_kind == LongWorkKind::Walk) {
        text = std::to_string(handled()) + " files found\nReading ";
    } else {
        text = "Row " + std::to_string(handled()) + " of " + std::to_string(m_total) + "\n";
        SendDlgItemMessageW(m_progress, IDC_PROGRESS_BAR, PBM_SETPOS, static_cast<WPARAM>(handled()), 0);
    }
    text += current;
    SetDlgItemTextW(m_progress, IDC_PROGRESS_TEXT, Wide(text).c_str());
}
