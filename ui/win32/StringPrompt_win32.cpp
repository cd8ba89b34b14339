/*
 * Asks for a string in a modal dialog whose template is built in memory. A PromptState carries the
 * prompt in and the answer out: its address arrives with WM_INITDIALOG, is kept in DWLP_USER and
 * is read back on each WM_COMMAND.
 */
#include "dialog/PromptDialogTemplate.h"
#include "dialog/resource.h"
#include "ui/win32/DialogTemplate.h"
#include "ui/win32/ModalBoxes.h"
#include "core/fs/win32/Win32Text.h"

namespace {

struct PromptState {
    std::wstring prompt;
    std::optional<std::string> answer;
};

std::wstring ItemText(HWND dialog, int nID)
{
    const HWND item = GetDlgItem(dialog, nID);
    // The length excludes the terminator but GetWindowTextW's limit includes it: for "abc" the
    // buffer is 4, 3 is returned, and the resize drops the null.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

INT_PTR CALLBACK PromptProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        const auto* state = reinterpret_cast<const PromptState*>(lParam);
        SetDlgItemTextW(hwnd, IDC_PROMPT, state->prompt.c_str());
        SetDlgItemTextW(hwnd, IDC_STRING_LABEL, Wide(kPromptDialogLabel).c_str());
        SendMessageW(hwnd, DM_SETDEFID, IDOK_BUTTON, 0);
        // The edit box starts empty for every prompt and takes the focus as the first
        // tab stop.
        return TRUE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    auto* state = reinterpret_cast<PromptState*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    switch (LOWORD(wParam)) {
    case IDOK_BUTTON:
        // Must run before EndDialog, while the edit box still exists. An empty box still sets the
        // answer, which keeps it distinct from a cancel.
        state->answer = Narrow(ItemText(hwnd, IDC_STRING));
        EndDialog(hwnd, IDOK);
        return TRUE;
    case IDCANCEL_BUTTON:
        EndDialog(hwnd, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

std::optional<std::string> AskStringWithPrompt(HWND owner, const std::string& prompt)
{
    const std::vector<WORD> words =
        BuildDialogTemplate(kPromptDialogCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
                            kPromptDialogSize, kPromptDialogControls);
    // Can live on the stack because the modal call returns only after the dialog has ended. The
    // answer stays nullopt on cancel or if the dialog can't be created.
    PromptState state{Wide(prompt), std::nullopt};
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), AsTemplate(words), owner, PromptProc,
                            reinterpret_cast<LPARAM>(&state));
    return state.answer;
}
