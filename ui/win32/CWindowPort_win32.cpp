/*
 * Carries out the dialog's window requests on Win32, partly by passing them to the CExDlgWindow it
 * owns and partly by calling Windows on that window's handle and controls. CreateFromTemplate
 * makes the window and has to come first, since the other methods use m_pWindow without checking
 * it. Controls are found by their ID through the window, and item rectangles are in pixels of the
 * client area. Text is converted between the dialog's narrow strings and Windows' wide ones on the
 * way.
 */
#include "dialog/CListCtrl.h"
#include "dialog/CWindowPort.h"
#include "dialog/resource.h"
#include "ui/win32/CExDlgWindow.h"
#include "ui/win32/ListCtrl.h"
#include "ui/win32/LongWork.h"
#include "ui/win32/ModalBoxes.h"
#include "core/fs/win32/Win32Text.h"

namespace {
// SetClientSize works out the frame from this style, with no menu and no extended style, so its
// result fits only a window that has the same.
constexpr DWORD kFrameStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Asks for the icon at the size the system reports for the given metrics, and returns null when it
// can't be loaded.
HICON LoadProgramIcon(int nIconID, int metricX, int metricY)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nIconID), IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY), LR_DEFAULTCOLOR));
}
} // namespace

CWindowPort::CWindowPort(CExDlg& dlg) : m_dlg(dlg) {}

// Defined here, where CExDlgWindow.h is included, because destroying the owned window needs its
// complete type.
CWindowPort::~CWindowPort() = default;

void CWindowPort::CreateFromTemplate(const char* pszCaption, DLGSIZE sizeDu, std::span<const ControlTemplate> controls,
                                     CListCtrl& list)
{
    m_pWindow = std::make_unique<CExDlgWindow>(m_dlg, *this, pszCaption, sizeDu, controls, list);
    // The list's port can reach a view only once the window has made one, so it is attached after
    // the construction above.
    list.GetPort().Attach(m_pWindow->list());
}

void CWindowPort::SetIcon(int nIconID)
{
    // A build without the program's resources simply has no icon.
    if (const HICON big = LoadProgramIcon(nIconID, SM_CXICON, SM_CYICON))
        SendMessageW(m_pWindow->hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (const HICON small = LoadProgramIcon(nIconID, SM_CXSMICON, SM_CYSMICON))
        SendMessageW(m_pWindow->hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void CWindowPort::ConnectEvents(std::span<const EventEntry> events)
{
    m_pWindow->connectEvents(events);
}

void CWindowPort::ConnectShortcuts(std::span<const ShortcutEntry> shortcuts)
{
    m_pWindow->connectShortcuts(shortcuts);
}

void CWindowPort::InitAccessibility()
{
    m_pWindow->initAccessibility();
}

DialogResult CWindowPort::RunModal()
{
    return m_pWindow->runModal();
}

DLGSIZE CWindowPort::GetClientSize() const
{
    RECT rc{};
    GetClientRect(m_pWindow->hwnd(), &rc);
    return {rc.right - rc.left, rc.bottom - rc.top};
}

void CWindowPort::SetClientSize(DLGSIZE size)
{
    // The wanted client area is grown by the frame around it. If the frame takes 8 pixels at the
    // left, right and bottom and 31 at the top, a client area of 400 x 300 becomes -8, -31, 408,
    // 308, and the window is set to 416 x 339.
    RECT rc{0, 0, size.cx, size.cy};
    AdjustWindowRectExForDpi(&rc, kFrameStyle, FALSE, 0, GetDpiForWindow(m_pWindow->hwnd()));
    SetWindowPos(m_pWindow->hwnd(), nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWindowPort::OpenMaximized()
{
    m_pWindow->openMaximized();
}

WINDOWPLACE CWindowPort::GetWindowPlace() const
{
    const HWND hwnd = m_pWindow->hwnd();
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    // These are the figures of the moment, not the restored ones: a maximised window gives its
    // maximised size and corner. The two flags let the caller tell such figures from ordinary
    // ones.
    return {GetClientSize(), {frame.left, frame.top}, IsZoomed(hwnd) != FALSE, IsIconic(hwnd) != FALSE};
}

void CWindowPort::PlaceWindow(std::optional<DLGPOINT> ptFrame)
{
    m_pWindow->place(ptFrame);
}

std::string CWindowPort::GetItemText(int nID) const
{
    const HWND item = m_pWindow->control(nID);
    // One more than the length leaves room for the ending zero. The length may be more than the
    // text needs, so the string is then cut to the count that GetWindowTextW really copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

void CWindowPort::SetItemText(int nID, const std::string& strText)
{
    SetWindowTextW(m_pWindow->control(nID), Wide(strText).c_str());
}

void CWindowPort::EnableItem(int nID, bool bEnable)
{
    const HWND item = m_pWindow->control(nID);
    // A control that loses its focus as it is disabled hands it on, or the keyboard would
    // reach nothing.
    if (!bEnable && GetFocus() == item)
        SendMessageW(m_pWindow->hwnd(), WM_NEXTDLGCTL, 0, FALSE);
    // Disabling comes last: the focus has to be moved on while the control still holds it.
    EnableWindow(item, bEnable);
}

bool CWindowPort::HasItem(int nID) const
{
    return m_pWindow->control(nID) != nullptr;
}

DLGRECT CWindowPort::GetItemRect(int nID) const
{
    RECT rc{};
    GetWindowRect(m_pWindow->control(nID), &rc);
    // Maps the rectangle's two corners from screen to client coordinates, the ones MoveItem takes,
    // so a rectangle read here can be changed and handed back.
    MapWindowPoints(nullptr, m_pWindow->hwnd(), reinterpret_cast<POINT*>(&rc), 2);
    return {rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top};
}

void CWindowPort::MoveItem(int nID, const DLGRECT& rc)
{
    MoveWindow(m_pWindow->control(nID), rc.x, rc.y, rc.cx, rc.cy, TRUE);
}

DialogResult CWindowPort::ShowMessage(const std::string& strText, MessageIcon icon, MessageButtons buttons) const
{
    return ShowMessageBox(m_pWindow->hwnd(), strText, icon, buttons);
}

std::optional<std::string> CWindowPort::AskString(const std::string& strPrompt) const
{
    return AskStringWithPrompt(m_pWindow->hwnd(), strPrompt);
}

std::optional<CHOSENFILES> CWindowPort::ChooseFiles() const
{
    return ChooseFilesToOpen(m_pWindow->hwnd());
}

std::unique_ptr<ToolkitLongWork> CWindowPort::MakeLongWork(LongWorkKind kind, int nTotal)
{
    return std::make_unique<LongWork>(*m_pWindow, kind, nTotal);
}
