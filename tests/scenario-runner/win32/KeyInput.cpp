/*
 * Turns a key word into messages for the focused window and serves the thread's queue until it is
 * empty or the bound is reached. The modifiers go into the key state before any message is served,
 * because handlers read that state while they run, and are let go once serving ends.
 */
#include "KeyInput.h"
#include "ui/win32/CExDlgWindow.h"
#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct NamedKey {
    const char* word;
    UINT key;
    bool ctrl;
    bool shift;
};
constexpr NamedKey kKeys[] = {
    {"enter", VK_RETURN, false, false},  {"escape", VK_ESCAPE, false, false}, {"delete", VK_DELETE, false, false},
    {"up", VK_UP, false, false},         {"down", VK_DOWN, false, false},     {"shift+up", VK_UP, false, true},
    {"shift+down", VK_DOWN, false, true}, {"home", VK_HOME, false, false},    {"end", VK_END, false, false},
    {"ctrl+up", VK_UP, true, false},     {"ctrl+down", VK_DOWN, true, false}, {"f1", VK_F1, false, false},
    {"ctrl+o", 'O', true, false},
};

// These keys share scan codes with the numeric keypad; the extended bit, 24, tells them apart.
bool IsExtended(UINT key)
{
    return key == VK_UP || key == VK_DOWN || key == VK_HOME || key == VK_END || key == VK_DELETE;
}

// The key message's flags: one press, its scan code, released for WM_KEYUP.
LPARAM KeyFlags(UINT key, bool up)
{
    // The repeat count sits in the low 16 bits and the scan code above it: scan code 0x1C gives
    // 0x001C0001, and 0xC01C0001 on release.
    LPARAM flags = 1 | (static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16);
    if (IsExtended(key))
        flags |= LPARAM(1) << 24;
    if (up)
        flags |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    return flags;
}

void HoldModifiers(bool ctrl, bool shift)
{
    std::array<BYTE, 256> state{};
    GetKeyboardState(state.data());
    // The high bit of a state byte means held; the general and the left-hand key are set together
    // so that they agree.
    state[VK_CONTROL] = state[VK_LCONTROL] = ctrl ? 0x80 : 0;
    state[VK_SHIFT] = state[VK_LSHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state.data());
}

} // namespace

bool PressKeyIn(const std::string& word, HWND focus, CExDlgWindow& window)
{
    const auto named =
        std::find_if(std::begin(kKeys), std::end(kKeys), [&](const NamedKey& k) { return word == k.word; });
    // Matching is exact and case-sensitive, and an unknown word leaves the key state and the queue
    // untouched.
    if (named == std::end(kKeys))
        return false;
    HoldModifiers(named->ctrl, named->shift);
    PostMessageW(focus, WM_KEYDOWN, named->key, KeyFlags(named->key, false));
    PostMessageW(focus, WM_KEYUP, named->key, KeyFlags(named->key, true));
    // Whatever the keys bring (the characters they make, the handlers' own posts) is
    // served too; a bound keeps a program that posts without end from holding the run.
    MSG msg;
    for (int served = 0; served < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++served) {
        // True means the window has used the message up, so it must not be dispatched again.
        if (!window.preTranslate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    HoldModifiers(false, false);
    return true;
}
