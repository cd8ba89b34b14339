#pragma once
#include "dialog/CExDlgTables.h"
#include "dialog/ControlTemplate.h"
#include "dialog/Geometry.h"
#include "dialog/ToolkitLongWork.h"
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CExDlg;
class CListCtrl;
// The toolkit's window of the dialog, which the port makes and owns; each toolkit defines it.
class CExDlgWindow;

enum class MessageIcon { Error, Information };
enum class MessageButtons { Ok, YesNoCancel };
// The button that ended a modal dialog or message box.
enum class DialogResult { Ok, Cancel, Yes, No };

// What long work counts.
enum class LongWorkKind {
    Walk, // files found; no end is known
    Pass, // rows of a known number
};

// The files chosen in the file dialog, as the exact bytes of their paths.
struct CHOSENFILES {
    std::vector<std::string> paths;
    // Names whose text did not say which of several look-alike entries was chosen.
    std::vector<std::string> unclearNames;
};

// Where the window stands.
struct WINDOWPLACE {
    DLGSIZE sizeClient; // in pixels
    DLGPOINT ptFrame;   // the frame's top-left corner
    bool bMaximized = false;
    bool bMinimized = false;
};

// The window that the dialog runs in, made and owned here, and what the dialog's handlers
// ask of it: its controls' texts and states, its size and place, the modal boxes, and long
// work. Texts are bytes, shown as UTF-8. The port is one class whose member functions each
// toolkit defines (ui/qt/CWindowPort_qt.cpp), so the dialog above it is the same for every
// toolkit.
class CWindowPort {
public:
    explicit CWindowPort(CExDlg& dlg);
    ~CWindowPort();
    CWindowPort(const CWindowPort&) = delete;
    CWindowPort& operator=(const CWindowPort&) = delete;

    // Makes the window, hidden: its caption, its controls from the template (the list view
    // among them, which list then drives) and its client size, both in dialog units. The
    // window's own events go to the dialog's handlers: a new size to OnSize, the tracking
    // size to OnGetMinMaxInfo, dropped files to OnDropFiles, its end to OnDialogEnd.
    void CreateFromTemplate(const char* pszCaption, DLGSIZE sizeDu, std::span<const ControlTemplate> controls,
                            CListCtrl& list);
    // The toolkit's window, for the toolkit's own code.
    CExDlgWindow* GetWindow() const { return m_pWindow.get(); }
    void SetIcon(int nIconID);
    // Each notification of the table runs its handler. Cancel, Escape and the close box
    // end the window by the toolkit's own cancel.
    void ConnectEvents(std::span<const EventEntry> events);
    // Each key runs its handler while its button could be clicked and the window takes
    // commands (no modal window over it, no long work).
    void ConnectShortcuts(std::span<const ShortcutEntry> shortcuts);
    // Names the controls for assistive technology.
    void InitAccessibility();
    // Shows the window and runs it until it ends: Ok, or Cancel.
    DialogResult RunModal();

    DLGSIZE GetClientSize() const;
    void SetClientSize(DLGSIZE size);
    // The window opens maximised.
    void OpenMaximized();
    WINDOWPLACE GetWindowPlace() const;
    // Places the window as it first shows, no larger than the screen's free area: with
    // its frame's top-left corner at ptFrame where the platform lets a program choose,
    // else in the middle of that area.
    void PlaceWindow(std::optional<DLGPOINT> ptFrame);

    std::string GetItemText(int nID) const;
    void SetItemText(int nID, const std::string& strText);
    void EnableItem(int nID, bool bEnable);
    bool HasItem(int nID) const;
    // A control's place and size in the window's client area, in pixels.
    DLGRECT GetItemRect(int nID) const;
    void MoveItem(int nID, const DLGRECT& rc);

    // A modal message box, captioned as the window is, and the button that ended it.
    // With Yes, No and Cancel, Yes is the default and Escape or the close box mean Cancel.
    DialogResult ShowMessage(const std::string& strText, MessageIcon icon, MessageButtons buttons) const;
    // The string prompt, modal to the window: the answer, or nothing when it was cancelled.
    std::optional<std::string> AskString(const std::string& strPrompt) const;
    // The file dialog: the chosen files, or nothing when it was cancelled.
    std::optional<CHOSENFILES> ChooseFiles() const;

    // Whether long work (see CLongWork) runs in the window.
    bool LongWorkRuns() const { return m_nLongWorks > 0; }

private:
    friend class CLongWork;
    // Each toolkit defines it, with its own LongWork.
    std::unique_ptr<ToolkitLongWork> MakeLongWork(LongWorkKind kind, int nTotal);

    CExDlg& m_dlg;
    std::unique_ptr<CExDlgWindow> m_pWindow;
    int m_nLongWorks = 0; // begun and not yet ended
};

// Work that runs inside the handler that started it and may take long: while it lives the
// window takes no input but Stop, and shows how far the work has got.
class CLongWork {
public:
    CLongWork(CWindowPort& port, LongWorkKind kind, int nTotal = 0)
        : m_port(port), m_pWork(port.MakeLongWork(kind, nTotal))
    {
        ++m_port.m_nLongWorks;
    }
    ~CLongWork()
    {
        // The toolkit has given the window back before the window counts as free.
        m_pWork.reset();
        --m_port.m_nLongWorks;
    }
    CLongWork(const CLongWork&) = delete;
    CLongWork& operator=(const CLongWork&) = delete;

    // Tells that nDone items are handled and where the work is; false once Stop was
    // pressed, and the caller ends after the item in hand.
    bool Step(int nDone, std::string_view current) { return m_pWork->step(nDone, current); }
    int Handled() const { return m_pWork->handled(); }
    // Runs before the events are served, so that what the work changed can be shown.
    void SetBeforeServe(std::function<void()> beforeServe) { m_pWork->setBeforeServe(std::move(beforeServe)); }

private:
    CWindowPort& m_port;
    std::unique_ptr<ToolkitLongWork> m_pWork;
};
