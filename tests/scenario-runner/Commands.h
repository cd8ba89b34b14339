#pragma once
#include "ScenarioContext.h"
#include <span>

// One script command: how many arguments it takes and what it does.
struct CommandEntry {
    const char* name;
    int minArgs;
    int maxArgs;          // -1: any number
    bool needsOpenDialog; // a person cannot act on a window that has ended
    Problem (*run)(ScenarioContext& ctx, const Args& args);
};

std::span<const CommandEntry> DiskCommands();
std::span<const CommandEntry> PersonCommands();
std::span<const CommandEntry> AnswerCommands();
std::span<const CommandEntry> ListChecks();
std::span<const CommandEntry> WindowChecks();

// Runs one command: finds it by name, checks its argument count and runs it.
Problem RunCommand(ScenarioContext& ctx, const ScriptCommand& command);
