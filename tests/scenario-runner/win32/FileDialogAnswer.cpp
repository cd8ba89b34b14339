/*
 * Fills in the system's file dialog through its own controls. Cancel is pressed without looking
 * for the name box; otherwise the box is found, the whole list of paths is set as its text in one
 * message, and the OK button is clicked. A missing control is returned as words that name it, for
 * the caller to report.
 */
#include "FileDialogAnswer.h"
#include "Win32Controls.h"
#include "core/fs/win32/Win32Text.h"

namespace {

// The file name box: the dialog's first visible edit box that takes typing.
HWND FileNameBox(HWND dialog)
{
    HWND found = nullptr;
    // The enumeration also reaches nested children, so an edit box inside a combo box is found;
    // returning FALSE ends it at the first match.
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM param) -> BOOL {
            wchar_t className[16] = L"";
            GetClassNameW(child, className, 16);
            if (lstrcmpiW(className, L"Edit") != 0 || !IsWindowVisible(child)
                || (GetWindowLongW(child, GWL_STYLE) & ES_READONLY) != 0)
                return TRUE;
            *reinterpret_cast<HWND*>(param) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

std::string AnswerFileDialog(HWND dialog, const FileDialogChoice& choice)
{
    if (choice.cancel) {
        ClickButton(GetDlgItem(dialog, IDCANCEL));
        return {};
    }
    const HWND box = FileNameBox(dialog);
    if (box == nullptr)
        return "a file name box in the file dialog";
    std::wstring typed;
    for (const std::string& path : choice.paths) {
        std::wstring wide = Wide(path);
        for (wchar_t& c : wide) {
            if (c == L'/')
                c = L'\\';
        }
        // Two paths a/b and c become "a\b" "c", with a space between the quoted names.
        typed += (typed.empty() ? L"\"" : L" \"") + wide + L"\"";
    }
    SetFocus(box);
    SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    const HWND open = GetDlgItem(dialog, IDOK);
    if (open == nullptr)
        return "an Open button in the file dialog";
    ClickButton(open);
    return {};
}
