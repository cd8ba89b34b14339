// The person and the screen for the Win32 front end: every action goes to the dialog's
// real controls by the messages a person's mouse and keys make, and the checks read the
// controls themselves (the list view's rows and cells through its own messages).
#include "AnswerQueue.h"
#include "DriverWindow.h"
#include "DropFiles.h"
#include "KeyInput.h"
#include "ModalAnswerer.h"
#include "ScreenDriver.h"
#include "Win32Controls.h"
#include "core/fs/win32/Win32Text.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "ui/win32/CExDlgWindow.h"
#include <commctrl.h>
#include <optional>

struct ScreenDriver::Parts {
    Parts(CExDlg& dlg, AnswerQueue& answers, FailFn fail) : dlg(dlg), answers(answers), fail(std::move(fail)) {}

    CExDlg& dlg;
    AnswerQueue& answers;
    FailFn fail;
    DriverWindow driver;
    std::optional<ModalAnswerer> modals; // once the window is made
    bool ended = false;

    HWND main() const { return MainWindowOf(dlg); }
    HWND list() const { return FileListOf(dlg); }
    // A command waits while a modal window is over the main window or long work runs in
    // it, as a person waits for the program to answer.
    bool Busy() const
    {
        const HWND window = main();
        return window != nullptr && IsWindowVisible(window)
            && (!IsWindowEnabled(window) || dlg.GetWindowPort().LongWorkRuns());
    }
};

ScreenDriver::ScreenDriver(CExDlg& dlg, AnswerQueue& answers, FailFn fail)
    : m_parts(std::make_unique<Parts>(dlg, answers, std::move(fail)))
{
}

ScreenDriver::~ScreenDriver() = default;

// The commands run one per turn of whichever loop turns (the dialog's own from DoModal,
// then this one once it has ended), each after what the last one posted has been handled.
void ScreenDriver::Run(const std::function<bool()>& turn)
{
    Parts& parts = *m_parts;
    bool finished = false;
    std::function<void()> next = [&] {
        parts.driver.Post([&] {
            if (parts.Busy()) {
                parts.driver.After(5, [&] { next(); });
                return;
            }
            if (!parts.modals && parts.main())
                parts.modals.emplace(parts.main(), parts.answers, parts.driver, parts.fail);
            if (turn())
                next();
            else
                finished = true;
        });
    };
    next();
    parts.dlg.DoModal();
    parts.ended = true;
    MSG msg;
    while (!finished && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    parts.modals.reset();
}

// Windows gives the activation back to the main window when a box over it closes.
void ScreenDriver::PrepareForCommand()
{
    if (m_parts->modals)
        m_parts->modals->PrepareLongWork();
}

bool ScreenDriver::IsOpen() const
{
    return !m_parts->ended && m_parts->main() != nullptr && IsWindowVisible(m_parts->main());
}

void ScreenDriver::EndDialog()
{
    if (IsOpen())
        SendMessageW(m_parts->main(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

bool ScreenDriver::TakesDrops() const
{
    return (GetWindowLongW(m_parts->main(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
}

Problem ScreenDriver::Drop(const std::vector<std::string>& paths)
{
    if (!PostDrop(m_parts->main(), paths))
        return Mismatch("the window to take the drop", "it could not be posted");
    return std::nullopt;
}

void ScreenDriver::PressButton(int nID)
{
    ClickButton(ControlOf(m_parts->dlg, nID));
}

// As a program sets a box's text: the box tells its change (EN_CHANGE) as typing does.
void ScreenDriver::SetFormat(const std::string& text)
{
    SendMessageW(ControlOf(m_parts->dlg, IDC_FORMAT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

// A person clicks into the box, which gives it the focus, goes to its end and types.
Problem ScreenDriver::TypeIntoFormat(const std::string& text)
{
    const HWND box = ControlOf(m_parts->dlg, IDC_FORMAT);
    SetFocus(box);
    const int end = GetWindowTextLengthW(box);
    SendMessageW(box, EM_SETSEL, end, end);
    const std::string expected = WindowText(box) + text;
    for (const wchar_t unit : Wide(text))
        SendMessageW(box, WM_CHAR, unit, 1);
    if (WindowText(box) != expected)
        return Mismatch("the format box to read " + QuoteArgument(expected) + " once typed",
                        QuoteArgument(WindowText(box)));
    return std::nullopt;
}

// Through the view's own selection, which tells the list of each change as a click does;
// the current row stays.
void ScreenDriver::SelectRows(const std::vector<int>& rows)
{
    const HWND list = m_parts->list();
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED;
    item.state = 0;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    item.state = LVIS_SELECTED;
    for (const int row : rows)
        SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// A click with the mouse on the row's File Name cell: the row becomes the current row and
// the only one selected, and the list takes the focus. The button's release waits in the
// queue, where the view looks for it as it tells a click from a drag.
void ScreenDriver::ClickRow(int row)
{
    const HWND list = m_parts->list();
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    RECT cell{};
    cell.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    SetFocus(list);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    MSG msg;
    while (PeekMessageW(&msg, list, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE))
        DispatchMessageW(&msg);
}

Problem ScreenDriver::PressKey(const std::string& word)
{
    const HWND focus = GetFocus();
    if (focus == nullptr)
        return Mismatch("a control with the keyboard focus", "none");
    if (!PressKeyIn(word, focus, *m_parts->dlg.GetWindowPort().GetWindow()))
        return Mismatch("a key this driver knows", QuoteArgument(word));
    return std::nullopt;
}

// The format box as a click after its text leaves it: the caret at the end.
void ScreenDriver::Focus(ScreenControl control)
{
    if (control == ScreenControl::List) {
        SetFocus(m_parts->list());
        return;
    }
    const HWND box = ControlOf(m_parts->dlg, IDC_FORMAT);
    SetFocus(box);
    const int end = GetWindowTextLengthW(box);
    SendMessageW(box, EM_SETSEL, end, end);
}

int ScreenDriver::RowCount() const
{
    return static_cast<int>(SendMessageW(m_parts->list(), LVM_GETITEMCOUNT, 0, 0));
}

// What the view shows in the cell, asked of it as it asks when it paints.
std::string ScreenDriver::CellText(int row, int column) const
{
    std::wstring text(1024, L'\0');
    for (;;) {
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = text.data();
        item.cchTextMax = static_cast<int>(text.size());
        const auto length = static_cast<std::size_t>(
            SendMessageW(m_parts->list(), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        if (length + 1 < text.size()) {
            text.resize(length);
            return Narrow(text);
        }
        text.resize(text.size() * 2);
    }
}

std::vector<int> ScreenDriver::SelectedRows() const
{
    std::vector<int> rows;
    int row = -1;
    while ((row = static_cast<int>(
                SendMessageW(m_parts->list(), LVM_GETNEXTITEM, static_cast<WPARAM>(row), LVNI_SELECTED)))
           >= 0)
        rows.push_back(row);
    return rows;
}

int ScreenDriver::CurrentRow() const
{
    return static_cast<int>(SendMessageW(m_parts->list(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

std::string ScreenDriver::StatusText() const
{
    return WindowText(ControlOf(m_parts->dlg, IDC_STATUS));
}

bool ScreenDriver::IsButtonEnabled(int nID) const
{
    return IsWindowEnabled(ControlOf(m_parts->dlg, nID)) != FALSE;
}

namespace {

ScreenRect RectOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

} // namespace

bool ScreenDriver::HasFocus(ScreenControl control) const
{
    const HWND wanted = control == ScreenControl::List ? m_parts->list() : ControlOf(m_parts->dlg, IDC_FORMAT);
    return GetFocus() == wanted;
}

std::string ScreenDriver::ControlName(ScreenControl control) const
{
    return DescribeControl(control == ScreenControl::List ? m_parts->list() : ControlOf(m_parts->dlg, IDC_FORMAT));
}

std::string ScreenDriver::FocusOwner() const
{
    return DescribeControl(GetFocus());
}

ScreenRect ScreenDriver::WindowFrame() const
{
    RECT frame{};
    GetWindowRect(m_parts->main(), &frame);
    return RectOf(frame);
}

ScreenRect ScreenDriver::AvailableArea() const
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(m_parts->main(), MONITOR_DEFAULTTONEAREST), &info);
    return RectOf(info.rcWork);
}
