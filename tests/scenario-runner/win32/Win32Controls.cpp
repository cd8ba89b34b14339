/*
 * Finds the main dialog's window and controls by handle, and reads or clicks them through plain
 * Win32 calls. The lookups build on each other, file list on control and control on main window,
 * so a dialog without a window yields null down the chain.
 */
#include "Win32Controls.h"
#include "AnswerQueue.h"
#include "core/fs/win32/Win32Text.h"
#include "dialog/MainDialogTemplate.h"
#include "dialog/resource.h"
#include "ui/win32/CExDlgWindow.h"
#include <commctrl.h>

HWND MainWindowOf(const CExDlg& dlg)
{
    const CExDlgWindow* window = dlg.GetWindowPort().GetWindow();
    return window ? window->hwnd() : nullptr;
}

HWND ControlOf(const CExDlg& dlg, int nID)
{
    return GetDlgItem(MainWindowOf(dlg), nID);
}

HWND FileListOf(const CExDlg& dlg)
{
    return ControlOf(dlg, IDC_FILE_LIST);
}

std::string WindowText(HWND hwnd)
{
    // The extra character holds the terminating null; the second resize trims to what was really
    // copied, as the reported length may be too large.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

std::string DescribeControl(HWND hwnd)
{
    if (hwnd == nullptr)
        return "no control";
    const int nID = GetDlgCtrlID(hwnd);
    for (const ControlTemplate& control : kMainDialogControls) {
        // The parent must give back this very window for the id; a second child sharing the id
        // gets its class name instead.
        if (control.nID == nID && GetParent(hwnd) != nullptr && GetDlgItem(GetParent(hwnd), nID) == hwnd)
            return control.name;
    }
    wchar_t className[64] = L"";
    GetClassNameW(hwnd, className, 64);
    return "a " + Narrow(className);
}

std::string RowInHandOf(HWND list)
{
    const int current = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    if (current < 0)
        return "no current row";
    const int top = static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
    const int perPage = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    // With top row 10 and 20 rows a page, rows 10 to 29 are in view.
    const bool inView = current >= top && current < top + perPage;
    return "current row " + std::to_string(current) + (inView ? ", in view" : ", out of view");
}

void ClickButton(HWND button)
{
    if (button != nullptr && IsWindowEnabled(button))
        SendMessageW(button, BM_CLICK, 0, 0);
}
