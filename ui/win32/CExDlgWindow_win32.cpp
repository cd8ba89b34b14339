/*
 * Creates the main dialog from an in-memory template, runs its message loop and turns window
 * messages into calls on the dialog object. Each message passes preTranslate() for accelerators
 * and dialog keys, or is dispatched; DialogProc finds the object and onMessage() sorts what
 * arrives. Buttons, edits and accelerators all come as WM_COMMAND and meet in onCommand(), which
 * looks up the handler in the connected tables. Construction comes first, then the connect calls,
 * then runModal(), which returns once end() has set m_ended.
 */
#include "core/fs/win32/Win32Text.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "ui/win32/CExDlgWindow.h"
#include "ui/win32/DialogTemplate.h"
#include "ui/win32/ListCtrl.h"
#include "ui/win32/LongWork.h"
#include <commctrl.h>
#include <shellapi.h>
#include <vector>

namespace {

// Accelerators send WM_COMMAND with these ids, one for each entry of the key table.
constexpr int kFirstShortcutCommand = 0xE100;

ACCEL AccelOf(ShortcutKey key, WORD command)
{
    switch (key) {
    case ShortcutKey::Delete:
        return {FVIRTKEY, VK_DELETE, command};
    case ShortcutKey::CtrlUp:
        return {FVIRTKEY | FCONTROL, VK_UP, command};
    case ShortcutKey::CtrlDown:
        return {FVIRTKEY | FCONTROL, VK_DOWN, command};
    case ShortcutKey::F1:
        return {FVIRTKEY, VK_F1, command};
    case ShortcutKey::CtrlO:
        return {FVIRTKEY | FCONTROL, 'O', command};
    }
    return {};
}

constexpr DWORD kWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

} // namespace

CExDlgWindow::CExDlgWindow(CExDlg& dlg, const CWindowPort& port, const char* caption, DLGSIZE sizeDu,
                           std::span<const ControlTemplate> controls, CListCtrl& list)
    : m_dlg(dlg), m_port(port)
{
    const std::vector<WORD> words = BuildDialogTemplate(caption, kWindowStyle, sizeDu, controls);
    // DialogProc already runs inside this call, while m_list is null, the event table is empty and
    // m_forwardSize is false, so messages sent during creation do not reach the dialog's handlers.
    m_hwnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), AsTemplate(words), nullptr, DialogProc,
                                        reinterpret_cast<LPARAM>(this));
    if (!m_hwnd)
        throw std::runtime_error("the main window could not be made");
    for (const ControlTemplate& control : controls) {
        if (control.kind == ControlTemplate::ListView)
            m_list = std::make_unique<ListCtrl>(GetDlgItem(m_hwnd, control.nID), list);
        // Makes this the button that Enter presses.
        if (control.kind == ControlTemplate::DefPushButton)
            SendMessageW(m_hwnd, DM_SETDEFID, static_cast<WPARAM>(control.nID), 0);
    }
    DragAcceptFiles(m_hwnd, TRUE);
}

CExDlgWindow::~CExDlgWindow()
{
    if (m_listKeys)
        DestroyAcceleratorTable(m_listKeys);
    if (m_windowKeys)
        DestroyAcceleratorTable(m_windowKeys);
    // Destroying the window sends it further messages, which still come to this object; in the
    // destructor's body its members, m_list included, are still alive.
    DestroyWindow(m_hwnd);
}

HWND CExDlgWindow::control(int nID) const
{
    return GetDlgItem(m_hwnd, nID);
}

std::wstring CExDlgWindow::caption() const
{
    // One unit more than the length, for the terminating null that GetWindowTextW writes but does
    // not count: a caption of 3 units needs 4, and the resize brings it back to 3.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(m_hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(m_hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void CExDlgWindow::connectEvents(std::span<const EventEntry> events)
{
    // Only a view of the table is kept, so the table must outlive its use here.
    m_events = events;
    // From here on the dialog knows the window's size, and each change is a resize.
    m_forwardSize = true;
}

void CExDlgWindow::connectShortcuts(std::span<const ShortcutEntry> shortcuts)
{
    m_shortcuts = shortcuts;
    std::vector<ACCEL> all;
    std::vector<ACCEL> windowOnly;
    for (std::size_t i = 0; i < shortcuts.size(); ++i) {
        // The id carries the entry's index: entry 2 sends 0xE102, and onCommand() subtracts the
        // base to find it. Both tables use the same ids, so it does not matter which one matched.
        const ACCEL accel = AccelOf(shortcuts[i].key, static_cast<WORD>(kFirstShortcutCommand + i));
        all.push_back(accel);
        if (shortcuts[i].scope == ShortcutScope::Window)
            windowOnly.push_back(accel);
    }
    m_listKeys = CreateAcceleratorTableW(all.data(), static_cast<int>(all.size()));
    // With no window-wide keys the handle stays null, and preTranslate() then skips the
    // accelerators outside the list.
    if (!windowOnly.empty())
        m_windowKeys = CreateAcceleratorTableW(windowOnly.data(), static_cast<int>(windowOnly.size()));
}

HACCEL CExDlgWindow::acceleratorsForFocus() const
{
    return m_list && GetFocus() == m_list->hwnd() ? m_listKeys : m_windowKeys;
}

// A modal box over the window disables it.
bool CExDlgWindow::takesCommands() const
{
    return IsWindowEnabled(m_hwnd);
}

DialogResult CExDlgWindow::runModal()
{
    ShowWindow(m_hwnd, m_openMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(m_hwnd);
    MSG msg;
    while (!m_ended) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // 0 means WM_QUIT and -1 an error. The quit message is posted again with its exit code,
        // because this loop has consumed it and an outer loop needs to see it too.
        if (got <= 0) {
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            end(DialogResult::Cancel);
            break;
        }
        if (!preTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return m_result;
}

bool CExDlgWindow::preTranslate(MSG& msg)
{
    const HACCEL keys = acceleratorsForFocus();
    // Accelerators go first, since IsDialogMessageW would otherwise take keys such as the arrows
    // for moving between controls. The window test leaves alone the messages of other windows on
    // this thread.
    if (keys && (msg.hwnd == m_hwnd || IsChild(m_hwnd, msg.hwnd)) && TranslateAcceleratorW(m_hwnd, keys, &msg))
        return true;
    // IsDialogMessageW dispatches what it accepts, so the caller must not dispatch that message
    // again.
    return IsDialogMessageW(m_hwnd, &msg) != FALSE;
}

void CExDlgWindow::end(DialogResult result)
{
    // Only the first result counts; later calls change nothing. The window is merely hidden below
    // and lives until the destructor.
    if (m_ended)
        return;
    m_dlg.OnDialogEnd();
    m_ended = true;
    m_result = result;
    ShowWindow(m_hwnd, SW_HIDE);
}

// Cancel, Escape and the close box end the window; during long work they stop it first,
// and the window ends once the work has.
void CExDlgWindow::onCancel()
{
    if (m_work) {
        m_work->stopAndClose();
        return;
    }
    end(DialogResult::Cancel);
}

void CExDlgWindow::onCommand(int id, int code, HWND from)
{
    // Escape arrives here as well, because IsDialogMessageW turns it into IDCANCEL.
    if (id == IDCANCEL) {
        onCancel();
        return;
    }
    // A control sends its own handle, an accelerator sends null, so a control's id cannot be
    // mistaken for a shortcut.
    if (from == nullptr && id >= kFirstShortcutCommand
        && id < kFirstShortcutCommand + static_cast<int>(m_shortcuts.size())) {
        const ShortcutEntry& entry = m_shortcuts[static_cast<std::size_t>(id - kFirstShortcutCommand)];
        // A key follows the state of its button: while that is disabled, the shortcut does
        // nothing.
        if (takesCommands() && IsWindowEnabled(control(entry.nButtonID)))
            m_dlg.Dispatch(entry.handler);
        return;
    }
    // There is no early exit, so every entry that matches both id and notification runs, in table
    // order.
    for (const EventEntry& entry : m_events) {
        if (entry.nID != id)
            continue;
        const bool clicked = entry.code == Notification::Clicked && code == BN_CLICKED;
        const bool changed = entry.code == Notification::Changed && code == EN_CHANGE;
        if (clicked || changed)
            m_dlg.Dispatch(entry.handler);
    }
}

// The length of each path is asked first: a path has no length limit here.
void CExDlgWindow::onDropFiles(HDROP drop)
{
    // The index 0xFFFFFFFF asks for the number of files instead of a path.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    std::vector<std::string> paths;
    paths.reserve(count);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring path(length + 1, L'\0');
        path.resize(DragQueryFileW(drop, i, path.data(), length + 1));
        paths.push_back(Narrow(path));
    }
    // Frees the drop's memory, so it must follow the last query. The handler works on the copied
    // paths and no longer needs the drop.
    DragFinish(drop);
    m_dlg.Dispatch(&CExDlg::OnDropFiles, paths);
}

INT_PTR CALLBACK CExDlgWindow::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The pointer given at creation is stored here for later messages. Those that arrive earlier,
    // such as WM_SETFONT, find none and get the default handling. m_hwnd is set now because the
    // creating call has not yet returned it.
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        reinterpret_cast<CExDlgWindow*>(lParam)->m_hwnd = hwnd;
        return TRUE;
    }
    auto* self = reinterpret_cast<CExDlgWindow*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    return self ? self->onMessage(message, wParam, lParam) : FALSE;
}

INT_PTR CExDlgWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return TRUE;
    case WM_CLOSE:
        onCancel();
        return TRUE;
    case WM_SIZE:
        if (m_forwardSize) {
            const SizeType type = wParam == SIZE_MINIMIZED ? SizeType::Minimized
                : wParam == SIZE_MAXIMIZED                 ? SizeType::Maximized
                                                           : SizeType::Restored;
            m_dlg.OnSize(type, LOWORD(lParam), HIWORD(lParam));
            InvalidateRect(m_hwnd, nullptr, TRUE);
        }
        return TRUE;
    case WM_GETMINMAXINFO: {
        // The dialog's tracking size is in pixels at 96 dots per inch, as the template's
        // fonts are scaled.
        TRACKINGSIZES sizes;
        m_dlg.OnGetMinMaxInfo(&sizes);
        const UINT dpi = GetDpiForWindow(m_hwnd);
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        // At 144 dots per inch a minimum of 400 becomes 400 * 144 / 96 = 600.
        info->ptMinTrackSize.x = MulDiv(sizes.ptMinTrackSize.x, static_cast<int>(dpi), 96);
        info->ptMinTrackSize.y = MulDiv(sizes.ptMinTrackSize.y, static_cast<int>(dpi), 96);
        return TRUE;
    }
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // The rectangle holds edges while SetWindowPos takes a size: left 100 and right 900 give a
        // width of 800.
        SetWindowPos(m_hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    case WM_DROPFILES:
        onDropFiles(reinterpret_cast<HDROP>(wParam));
        return TRUE;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        LRESULT result = 0;
        if (m_list && header->hwndFrom == m_list->hwnd() && m_list->onNotify(*header, &result)) {
            // A dialog procedure's return value only says whether the message was handled; the
            // answer for the sender goes through DWLP_MSGRESULT.
            SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, result);
            return TRUE;
        }
        return FALSE;
    }
    case WM_SETCURSOR:
        if (m_work) {
            SetCursor(LoadCursorW(nullptr, IDC_WAIT));
            // TRUE as the result stops further processing, so a child control does not put its own
            // cursor back.
            SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
