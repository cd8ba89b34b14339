#pragma once
#include <string>
#include <vector>

// What the command line asks for. Plain C++, so that it can be tested without a window.
struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    std::vector<std::string> paths; // absolute, byte for byte as given, in their order
    std::string error;              // what was wrong, for a usage error
};

// Reads the arguments that follow the program's name; cwd makes relative paths absolute.
// The first option decides; "--" makes every later argument a path.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& cwd);

// The path made absolute against cwd, with empty and "." parts left out. ".." stays: only
// the file system knows what it leads to once links are involved.
std::string AbsolutePath(const std::string& path, const std::string& cwd);

// The text of --help, and of a usage error after its first line.
std::string UsageText();

// The text of --version.
std::string VersionText();
