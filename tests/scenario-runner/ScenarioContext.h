#pragma once
#include "ScriptParser.h"
#include <optional>
#include <string>
#include <vector>

class AnswerQueue;
class CExDlg;
class FaultInjection;
class Sandbox;
class ScreenDriver;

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
    AnswerQueue& modals;
    RunState& state;
    FaultInjection& faults;
    ScreenDriver& screen;
};

Problem Mismatch(const std::string& expected, const std::string& found);
std::string QuotedList(const std::vector<std::string>& words);

// Script paths stay inside the sandbox: relative, and not empty.
Problem CheckScriptPath(const std::string& path);
// Reads a row index or a count: decimal digits only.
Problem ParseIndex(const std::string& word, int& value);
