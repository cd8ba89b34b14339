#pragma once
#include "ScriptParser.h"
#include <QString>
#include <optional>
#include <string>
#include <vector>

class CExDlg;
class FaultInjection;
class ListCtrl;
class ModalAnswerer;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;
class Sandbox;

// A command's outcome: nothing when it did what it should, else what went wrong.
using Problem = std::optional<std::string>;
using Args = std::vector<std::string>;

// Where a script file has got to, and its first failure, which ends it.
struct RunState {
    int line = 0; // the running command's line
    std::optional<ScriptError> failure;

    // Keeps only the first failure: later ones are consequences of it.
    void Fail(const std::string& message);
    bool Failed() const { return failure.has_value(); }
};

// What one script file works on while it runs.
struct ScenarioContext {
    CExDlg& dlg;
    Sandbox& sandbox;
    ModalAnswerer& modals;
    RunState& state;
    FaultInjection& faults;
};

Problem Mismatch(const std::string& expected, const std::string& found);
std::string Quoted(const QString& text);
// Script arguments are UTF-8 bytes.
QString FromBytes(const std::string& bytes);
std::string QuotedList(const std::vector<std::string>& words);

// Script paths stay inside the sandbox: relative, and not empty.
Problem CheckScriptPath(const std::string& path);
// Reads a row index or a count: decimal digits only.
Problem ParseIndex(const std::string& word, int& value);

// The main dialog's controls the commands use.
ListCtrl* FileList(const CExDlg& dlg);
QLineEdit* FormatBox(const CExDlg& dlg);
QLabel* StatusLine(const CExDlg& dlg);
QAbstractButton* DialogButton(const CExDlg& dlg, int nID);
// Names the widget for a message: its object name, or its class when it has none.
std::string DescribeWidget(const QWidget* widget);
