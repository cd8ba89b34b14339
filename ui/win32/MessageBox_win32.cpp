#include "ui/win32/ModalBoxes.h"
#include "core/fs/win32/Win32Text.h"

DialogResult ShowMessageBox(HWND owner, const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(owner)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(owner, caption.data(), static_cast<int>(caption.size()))));
    UINT type = icon == MessageIcon::Error ? MB_ICONERROR : MB_ICONINFORMATION;
    // With Yes, No and Cancel, Yes is the default, and Escape or the close box is Cancel.
    type |= buttons == MessageButtons::Ok ? MB_OK : MB_YESNOCANCEL | MB_DEFBUTTON1;
    switch (MessageBoxW(owner, Wide(text).c_str(), caption.c_str(), type)) {
    case IDYES:
        return DialogResult::Yes;
    case IDNO:
        return DialogResult::No;
    case IDOK:
        return DialogResult::Ok;
    default:
        return DialogResult::Cancel;
    }
}
