/*
 * Checks how an argument list and a current folder become an action, a list of absolute paths or
 * an error text. Most cases sit in a table that one loop sends through the parser, while file
 * URIs, the usage text and the version text have tests of their own. Paths in the table need not
 * exist, because a second step, run on the parsed result, looks at the disk and moves missing
 * paths aside.
 */
#include "app/CommandLine.h"
#include "support/TempDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Action = CommandLine::Action;

struct Case {
    const char* name;
    std::vector<std::string> args;
    // Empty stands for no current folder: "/abs" still runs, but "rel" is a usage error that names
    // it.
    std::string cwd;
    Action action;
    std::vector<std::string> paths;
    std::string errorNames; // a part of the error, for a usage error
};

// Paths are tidied by text: "a//b/./c/." under "/h" gives "/h/a/b/c". A ".." part is kept, since
// folding it would name another place when the part before it is a symbolic link.
const Case kCases[] = {
    {"no arguments", {}, "/home/u", Action::Run, {}, ""},
    {"a relative file", {"a.jpg"}, "/home/u", Action::Run, {"/home/u/a.jpg"}, ""},
    {"absolute and relative keep their order",
     {"/abs/x", "rel/y", "/abs/a"},
     "/c",
     Action::Run,
     {"/abs/x", "/c/rel/y", "/abs/a"},
     ""},
    {"a trailing slash goes", {"./Photos/"}, "/h", Action::Run, {"/h/Photos"}, ""},
    {"the current folder", {"."}, "/h", Action::Run, {"/h"}, ""},
    {"empty and dot parts go", {"a//b/./c/."}, "/h", Action::Run, {"/h/a/b/c"}, ""},
    {"dot-dot stays", {"../up"}, "/h/u", Action::Run, {"/h/u/../up"}, ""},
    {"the root", {"/"}, "/h", Action::Run, {"/"}, ""},
    {"bytes that are not UTF-8", {"caf\xe9 \xff.txt"}, "/d\x80", Action::Run, {"/d\x80/caf\xe9 \xff.txt"}, ""},
    {"dot names that are not dot parts", {"..x/.y"}, "/h", Action::Run, {"/h/..x/.y"}, ""},
    {"help", {"--help"}, "/h", Action::Help, {}, ""},
    {"short help", {"-h"}, "/h", Action::Help, {}, ""},
    {"version after a path", {"x", "--version"}, "/h", Action::Version, {}, ""},
    {"the first option decides", {"--version", "--bogus"}, "/h", Action::Version, {}, ""},
    {"an unknown option before help", {"--bogus", "--help"}, "/h", Action::UsageError, {}, "--bogus"},
    {"an unknown short option", {"a", "-x"}, "/h", Action::UsageError, {}, "-x"},
    {"a lone dash", {"-"}, "/h", Action::UsageError, {}, "'-'"},
    {"an option with a value", {"--help=all"}, "/h", Action::UsageError, {}, "--help=all"},
    {"after -- every argument is a path",
     {"--", "-x", "--help", "--"},
     "/c",
     Action::Run,
     {"/c/-x", "/c/--help", "/c/--"},
     ""},
    {"an empty argument", {"a", ""}, "/h", Action::UsageError, {}, "empty"},
    {"relative with no current folder", {"rel"}, "", Action::UsageError, {}, "rel"},
    {"absolute with no current folder", {"/abs"}, "", Action::Run, {"/abs"}, ""},
};

TEST(CommandLine, ReadsEachCase)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const CommandLine cmd = ParseCommandLine(c.args, c.cwd);
        EXPECT_EQ(cmd.action, c.action);
        // Help, version and error rows expect no paths even when one came first, as in "x
        // --version".
        EXPECT_EQ(cmd.paths, c.paths);
        if (c.action == Action::UsageError)
            EXPECT_NE(cmd.error.find(c.errorNames), std::string::npos) << cmd.error;
        else
            EXPECT_EQ(cmd.error, "");
    }
}

TEST(CommandLine, UsageNamesEveryOptionItAccepts)
{
    const std::string usage = UsageText();
    for (const char* option : {"-h", "--help", "--version", "--"}) {
        EXPECT_NE(ParseCommandLine({option}, "/h").action, Action::UsageError) << option;
        // The leading space and the space or comma after it demand the whole option, so "--help"
        // in the text cannot pass for "--" or "-h".
        const std::string spaced = std::string(" ") + option;
        EXPECT_TRUE(usage.find(spaced + " ") != std::string::npos || usage.find(spaced + ",") != std::string::npos)
            << option;
    }
}

TEST(CommandLine, VersionIsTheProjectVersion)
{
    EXPECT_EQ(VersionText(), "quillfold " QUILLFOLD_VERSION "\n");
}

} // namespace

namespace {

// File managers pass file: URIs; what names nothing here is reported, not listed.
TEST(CommandLine, FileUrisArePathsAndOtherSchemesNameNothing)
{
    const CommandLine cmd = ParseCommandLine(
        {"file:///x/a%20b.txt", "file://localhost/y", "FILE:///q%FF", "http://example.com/z", "a:b", "file:"}, "/h");
    EXPECT_EQ(cmd.action, Action::Run);
    // The scheme matches in either case, a localhost host is dropped and "%FF" becomes one raw
    // byte. "a:b" and a bare "file:" are taken as relative file names.
    EXPECT_EQ(cmd.paths, (std::vector<std::string>{"/x/a b.txt", "/y", "/q\xff", "/h/a:b", "/h/file:"}));
    EXPECT_EQ(cmd.notFound, std::vector<std::string>{"http://example.com/z"});
}

TEST(CommandLine, PathsThatNameNothingAreSetAside)
{
    TempDir dir;
    WriteFile(dir / "here.txt", "");
    ASSERT_EQ(symlink("nowhere", (dir / "dangling").c_str()), 0);
    CommandLine cmd = ParseCommandLine({"here.txt", "gone.txt", "dangling", "http://h/x"}, dir.path());
    SetAsideMissing(cmd);
    // The dangling link stays because the link itself exists, whatever its target.
    EXPECT_EQ(cmd.paths, (std::vector<std::string>{dir / "here.txt", dir / "dangling"}));
    // The URL comes first although it was the last argument: parsing had already set it aside
    // before "gone.txt" was appended.
    EXPECT_EQ(cmd.notFound, (std::vector<std::string>{"http://h/x", dir / "gone.txt"}));
    EXPECT_EQ(NotFoundText("http://h/x"), "quillfold: cannot find http://h/x\n");
}

} // namespace
