#pragma once
#include "ScenarioContext.h"
#include "ScreenDriver.h"
#include <optional>
#include <span>
#include <string>
#include <vector>

// One script command: how it is written, what it does, how many arguments it takes and
// the handler that does it.
struct CommandEntry {
    const char* name;
    const char* usage; // its arguments, as `scenario-runner --help` shows them after the name
    const char* help;  // what it does, in one line
    int minArgs;
    int maxArgs;          // -1: any number
    bool needsOpenDialog; // a person cannot act on a window that has ended
    Problem (*run)(ScenarioContext& ctx, const Args& args);
};

std::span<const CommandEntry> DiskCommands();
std::span<const CommandEntry> PersonCommands();
std::span<const CommandEntry> AnswerCommands();
std::span<const CommandEntry> FaultCommands();
std::span<const CommandEntry> ListChecks();
std::span<const CommandEntry> WindowChecks();

// The commands as the language's description groups them; every command is in one group.
struct CommandGroup {
    std::string title;
    std::vector<std::span<const CommandEntry>> tables;
    std::string note; // what holds for the whole group, or ""
};
const std::vector<CommandGroup>& CommandGroups();
// A group's commands, in the order its tables list them.
std::vector<const CommandEntry*> CommandsIn(const CommandGroup& group);

// The keys the key command presses, by their script names.
std::span<const char* const> KeyWords();
// The control a script names: list or format.
std::optional<ScreenControl> ScreenControlNamed(const std::string& word);

// Runs one command: finds it by name, checks its argument count and runs it.
Problem RunCommand(ScenarioContext& ctx, const ScriptCommand& command);
