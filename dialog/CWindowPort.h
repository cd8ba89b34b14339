#pragma once
#include "dialog/Geometry.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CExDlg;
// The toolkit's long work, which the port starts and steps; each toolkit defines it.
class LongWork;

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

// What the dialog's handlers ask of the window they run in: its controls' texts and
// states, the modal boxes, and long work. Texts are bytes, shown as UTF-8. The port is one
// class whose member functions each toolkit defines (ui/qt/CWindowPort_qt.cpp), so the
// handlers above it are the same for every toolkit.
class CWindowPort {
public:
    explicit CWindowPort(CExDlg& dlg) : m_dlg(dlg) {}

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

    // Long work in the window (see CLongWork); the toolkit shows it and serves its events.
    bool LongWorkRuns() const;
    LongWork* BeginLongWork(LongWorkKind kind, int nTotal);
    // False once the person asked the work to stop.
    bool StepLongWork(LongWork* pWork, int nDone, std::string_view current);
    int LongWorkHandled(const LongWork* pWork) const;
    void SetBeforeServe(LongWork* pWork, std::function<void()> beforeServe);
    void EndLongWork(LongWork* pWork);

private:
    CExDlg& m_dlg;
};

// Work that runs inside the handler that started it and may take long: while it lives the
// window takes no input but Stop, and shows how far the work has got.
class CLongWork {
public:
    CLongWork(CWindowPort& port, LongWorkKind kind, int nTotal = 0)
        : m_port(port), m_pWork(port.BeginLongWork(kind, nTotal))
    {
    }
    ~CLongWork() { m_port.EndLongWork(m_pWork); }
    CLongWork(const CLongWork&) = delete;
    CLongWork& operator=(const CLongWork&) = delete;

    // Tells that nDone items are handled and where the work is; false once Stop was
    // pressed, and the caller ends after the item in hand.
    bool Step(int nDone, std::string_view current) { return m_port.StepLongWork(m_pWork, nDone, current); }
    int Handled() const { return m_port.LongWorkHandled(m_pWork); }
    // Runs before the events are served, so that what the work changed can be shown.
    void SetBeforeServe(std::function<void()> beforeServe) { m_port.SetBeforeServe(m_pWork, std::move(beforeServe)); }

private:
    CWindowPort& m_port;
    LongWork* m_pWork;
};
