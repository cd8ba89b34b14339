#pragma once
#include <string>
#include <vector>

// What the command line asks for. Plain C++, so that it can be tested without a window.
struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    std::vector<std::string> paths; // absolute, byte for byte as given, in their order
    std::string error;              // what was wrong, for a usage error
    // What names nothing on this machine: a URI of another scheme or host, as given, and
    // after SetAsideMissing the paths that do not exist. Reported, not listed.
    std::vector<std::string> notFound;
};

// Reads the arguments that follow the program's name; cwd makes relative paths absolute.
// The first option decides; "--" makes every later argument a path. A file: URI, as file
// managers pass them, is the path it names, decoded as a drop's are.
CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& cwd);

// The path made absolute against cwd, with empty and "." parts left out. ".." stays: only
// the file system knows what it leads to once links are involved.
std::string AbsolutePath(const std::string& path, const std::string& cwd);

// The text of --help, and of a usage error after its first line.
std::string UsageText();

// The text of --version.
std::string VersionText();

// Moves the paths that name nothing (not even a dangling link) to notFound.
void SetAsideMissing(CommandLine& cmd);

// The message for an argument that names nothing.
std::string NotFoundText(const std::string& arg);
