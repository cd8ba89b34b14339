#pragma once
#include <span>

class CExDlg;

enum class Notification { Clicked, Changed };

// Which handler a control's notification runs.
struct EventEntry {
    int nID;
    Notification code;
    void (CExDlg::*handler)();
};
// In the order the dialog hears of them (CExDlg.cpp).
extern const std::span<const EventEntry> kEventTable;

// The keys beside the buttons, named by what a person presses.
enum class ShortcutKey { Delete, CtrlUp, CtrlDown, F1, CtrlO };

// Where a key applies.
enum class ShortcutScope {
    // Only while the list has the focus. Delete there means the rows, but in the format
    // box it deletes text, and the box takes it first. Ctrl+Up and Ctrl+Down move what the
    // keyboard is working in; pressed from a button or the format box they would move
    // rows the person is not looking at. Move Up and Move Down give the list the focus
    // back, so the keys carry on from a click too.
    List,
    // Anywhere in the window: F1 and Ctrl+O mean nothing to any of its controls, so
    // they never take a key from one.
    Window,
};

// Each key runs the handler of its button, and only when that button could be clicked.
struct ShortcutEntry {
    ShortcutKey key;
    ShortcutScope scope;
    int nButtonID;
    void (CExDlg::*handler)();
};
extern const std::span<const ShortcutEntry> kShortcutTable;
