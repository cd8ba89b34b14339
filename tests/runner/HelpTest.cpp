// `scenario-runner --help` is where the scenario language is described: it must show every
// command the runner knows, in its group, as the command tables hold it.
#include "Commands.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

std::string RunnerHelp()
{
    std::string out;
    FILE* pipe = popen(SCENARIO_RUNNER " --help", "r");
    if (pipe == nullptr)
        return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return out;
}

std::string UsageLine(const CommandEntry& entry)
{
    return std::string(entry.name) + (*entry.usage != '\0' ? " " : "") + entry.usage;
}

// A title is a line of its own that ends in a colon; a command line starts with two blanks
// and the command's name.
using Listing = std::map<std::string, std::vector<std::string>>;
Listing CommandLinesByTitle(const std::string& help)
{
    Listing listing;
    std::istringstream in(help);
    std::string title;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.front() != ' ' && line.back() == ':')
            title = line.substr(0, line.size() - 1);
        else if (line.size() > 2 && line.starts_with("  ") && line[2] != ' ')
            listing[title].push_back(line.substr(2));
    }
    return listing;
}

TEST(RunnerHelp, ShowsEveryCommandWithItsUsageInItsGroup)
{
    Listing expected;
    for (const CommandGroup& group : CommandGroups()) {
        for (const CommandEntry* entry : CommandsIn(group))
            expected[group.title].push_back(UsageLine(*entry));
    }
    Listing found = CommandLinesByTitle(RunnerHelp());
    ASSERT_EQ(found.erase("Syntax"), 1u);
    // The help follows the usage after blanks, on the same line or the next.
    for (auto& [title, lines] : found) {
        for (std::string& line : lines)
            line = line.substr(0, line.find("  "));
    }
    EXPECT_EQ(found, expected);
}

TEST(RunnerHelp, EveryCommandIsNamedOnceAndDescribed)
{
    std::set<std::string> names;
    for (const CommandGroup& group : CommandGroups()) {
        for (const CommandEntry* entry : CommandsIn(group)) {
            EXPECT_TRUE(names.insert(entry->name).second) << entry->name << " is in the tables twice";
            EXPECT_NE(*entry->help, '\0') << entry->name;
            // A usage shows arguments exactly when the command takes some.
            EXPECT_EQ(*entry->usage == '\0', entry->maxArgs == 0) << entry->name;
        }
    }
}

} // namespace
