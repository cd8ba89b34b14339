#pragma once
#include "ScenarioContext.h"
#include "ScriptParser.h"
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// Runs one script file in a fresh sandbox with a fresh main dialog; the result is the
// file's first failure, or nothing when it passed.
std::optional<ScriptError> RunScenarioFile(const std::string& path);

// Runs each file and prints "ok FILE", "FAILED FILE:LINE: MESSAGE" or, for a script that
// uses commands this host lacks, "skipped FILE: WHY", then the counts. Returns 0 when none
// failed and one ran, 1 when one failed, kNotRunnableHere when every file was skipped.
constexpr int kNotRunnableHere = 77;
int RunScenarioFiles(const std::vector<std::string>& paths, std::ostream& out);

// What a caller that makes its own commands adds to a run.
struct RunHooks {
    // Runs after each command that did not fail (index: the command's place in the
    // script); a problem fails the run at that command.
    std::function<Problem(ScenarioContext& ctx, std::size_t index)> afterCommand;
    // Runs when the commands run out; what it appends runs next, so a caller can choose
    // each command from what the last one left on screen and on disk.
    std::function<void(ScenarioContext& ctx, std::vector<ScriptCommand>& commands)> moreCommands;
    bool lenientModals = false; // see ModalAnswerer::SetLenient
};

// Runs the commands as RunScenarioFile runs a file's: fresh sandbox, fresh main dialog,
// fresh file system without faults.
std::optional<ScriptError> RunScenario(const ParsedScript& script, const RunHooks& hooks = {});
