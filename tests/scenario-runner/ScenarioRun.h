#pragma once
#include "ScriptParser.h"
#include <optional>
#include <string>

// Runs one script file in a fresh sandbox with a fresh main dialog; the result is the
// file's first failure, or nothing when it passed.
std::optional<ScriptError> RunScenarioFile(const std::string& path);
