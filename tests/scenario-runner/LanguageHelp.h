#pragma once
#include <string>

// What `scenario-runner --help` prints: how the runner runs a file, the syntax of a
// script, and every command of the command tables, grouped, each with its usage.
std::string LanguageHelp();
