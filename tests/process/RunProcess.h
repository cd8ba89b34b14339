#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a finished process left: its exit status, or the signal that ended it, and all
// that it wrote to each stream.
struct ProcessResult {
    int exitCode = -1;    // -1 when a signal ended it
    int signal = 0;       // 0 when it exited
    std::string out;
    std::string err;
};

// The environment of this test process, with some variables set (a value) or taken away
// (no value).
using EnvChanges = std::map<std::string, std::optional<std::string>>;
std::vector<std::string> EnvironmentWith(const EnvChanges& changes);

// Runs argv[0] (looked up on this process's PATH) in environment env, with no input, in folder cwd when one is
// given, and waits for it.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::string& cwd = {});
