#pragma once
#include "ScenarioContext.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A rectangle on the screen, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The controls a script puts the keyboard focus on.
enum class ScreenControl { List, Format };

// The person and the screen: what a script's person does to the main dialog, and what the
// checks read off it, through the toolkit's own widgets and events; it also answers the
// modal windows from the answer queue as they open. The rest of the runner (the language,
// the disk, the faults, the answers, the checks and the run loop) needs no toolkit. One
// class, declared here and defined once per toolkit (qt/ScreenDriver_qt.cpp), the source
// chosen in CMake.
class ScreenDriver {
public:
    using FailFn = std::function<void(const std::string&)>;
    // fail: a window opened that the script did not expect, or could not be answered.
    ScreenDriver(CExDlg& dlg, AnswerQueue& answers, FailFn fail);
    ~ScreenDriver();
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    // Runs the dialog as the program does, modally, and calls turn once per turn of the
    // event loop while it returns true, so that the program's own posted work runs between
    // two commands as it would between a person's actions. The turns go on after the
    // dialog has ended.
    void Run(const std::function<bool()>& turn);
    // Before each command: the main window active, long work set up for a queued stop.
    void PrepareForCommand();
    bool IsOpen() const;
    // Cancels the dialog, if it is open.
    void EndDialog();

    // The person.
    bool TakesDrops() const;
    // Drops these absolute paths, in this order, in one drop, as a file manager does.
    Problem Drop(const std::vector<std::string>& paths);
    // Does nothing to a disabled button, as a click on it does.
    void PressButton(int nID);
    void SetFormat(const std::string& text);
    // Puts the caret at the end of the format box and types text, one character at a time.
    Problem TypeIntoFormat(const std::string& text);
    void SelectRows(const std::vector<int>& rows);
    void ClickRow(int row);
    // A key of KeyWords() in the control that has the keyboard focus.
    Problem PressKey(const std::string& word);
    void Focus(ScreenControl control);

    // The screen.
    int RowCount() const;
    std::string CellText(int row, int column) const;
    std::vector<int> SelectedRows() const; // ascending
    int CurrentRow() const;                // -1: none
    std::string StatusText() const;
    bool IsButtonEnabled(int nID) const;
    bool HasFocus(ScreenControl control) const;
    // Names for a message: a control, and whatever has the keyboard focus.
    std::string ControlName(ScreenControl control) const;
    std::string FocusOwner() const;
    ScreenRect WindowFrame() const;   // frame included
    ScreenRect AvailableArea() const; // of the window's screen

private:
    struct Parts; // the toolkit's own
    std::unique_ptr<Parts> m_parts;
};
