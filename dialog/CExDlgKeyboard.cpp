#include "dialog/CExDlg.h"
#include "dialog/CExDlgTables.h"
#include "dialog/resource.h"

namespace {
// Keys that desktop programs use for these commands, beside the buttons, whose texts stay
// as they are.
constexpr ShortcutEntry kShortcuts[] = {
    {ShortcutKey::Delete, ShortcutScope::List, IDC_REMOVE, &CExDlg::OnRemove},
    {ShortcutKey::CtrlUp, ShortcutScope::List, IDC_MOVE_UP, &CExDlg::OnMoveUp},
    {ShortcutKey::CtrlDown, ShortcutScope::List, IDC_MOVE_DOWN, &CExDlg::OnMoveDown},
    {ShortcutKey::F1, ShortcutScope::Window, IDC_FORMAT_HELP, &CExDlg::OnFormatHelp},
    {ShortcutKey::CtrlO, ShortcutScope::Window, IDC_ADD, &CExDlg::OnAdd},
};
} // namespace

const std::span<const ShortcutEntry> kShortcutTable = kShortcuts;
