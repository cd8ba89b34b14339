#pragma once
#include "dialog/CExDlgTables.h"
#include "dialog/CWindowPort.h"
#include "dialog/ControlTemplate.h"
#include "dialog/Geometry.h"
#include <memory>
#include <span>
#include <string>
// windows.h first: the other Win32 headers build on it.
#include <windows.h>

#include <shellapi.h>

class CExDlg;
class CListCtrl;
class ListCtrl;
class LongWork;

// The main dialog's window in Win32: a modeless dialog made from the dialog's template as a
// DIALOGEX in memory, run by a message loop of its own until it ends, so the dialog can set
// it up between its making and its showing. Its messages go to the dialog's handlers:
// WM_SIZE to OnSize, WM_GETMINMAXINFO to OnGetMinMaxInfo, WM_DROPFILES to OnDropFiles, its
// end (Cancel, Escape, the close box) to OnDialogEnd; BN_CLICKED and EN_CHANGE run the
// handlers of the dialog's event table and the accelerators those of its key table.
class CExDlgWindow {
public:
    // The template's list view becomes the view of list.
    CExDlgWindow(CExDlg& dlg, const CWindowPort& port, const char* caption, DLGSIZE sizeDu,
                 std::span<const ControlTemplate> controls, CListCtrl& list);
    ~CExDlgWindow();
    CExDlgWindow(const CExDlgWindow&) = delete;
    CExDlgWindow& operator=(const CExDlgWindow&) = delete;

    HWND hwnd() const { return m_hwnd; }
    ListCtrl* list() const { return m_list.get(); }
    HWND control(int nID) const;

    void connectEvents(std::span<const EventEntry> events);
    void connectShortcuts(std::span<const ShortcutEntry> shortcuts);
    void initAccessibility();
    void openMaximized() { m_openMaximized = true; }
    void place(std::optional<DLGPOINT> ptFrame);
    DialogResult runModal();
    // What the window's loop does with a message before it is dispatched, here for code that
    // posts input and serves it as the loop would: the accelerators for where the focus
    // is and the dialog's own keys. True when it took the message.
    bool preTranslate(MSG& msg);
    std::wstring caption() const;

    // The long work that runs in the window, or nullptr.
    void setLongWork(LongWork* work) { m_work = work; }

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(int id, int code, HWND from);
    void onDropFiles(HDROP drop);
    void onCancel();
    void end(DialogResult result);
    bool takesCommands() const;
    // The accelerators for where the focus is: all keys in the list, the window's own
    // keys elsewhere.
    HACCEL acceleratorsForFocus() const;

    CExDlg& m_dlg;
    const CWindowPort& m_port;
    HWND m_hwnd = nullptr;
    std::unique_ptr<ListCtrl> m_list;
    std::span<const EventEntry> m_events;
    std::span<const ShortcutEntry> m_shortcuts;
    HACCEL m_listKeys = nullptr;
    HACCEL m_windowKeys = nullptr;
    bool m_forwardSize = false; // the dialog knows its first size
    bool m_openMaximized = false;
    bool m_ended = false;
    DialogResult m_result = DialogResult::Cancel;
    LongWork* m_work = nullptr;
};
