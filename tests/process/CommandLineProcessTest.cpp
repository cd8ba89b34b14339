// The program as a shell starts it: what it prints, how it exits, with and without a
// display to connect to.
#include "RunProcess.h"
#include "support/TempDir.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// An X display number that nothing listens on here, so connecting to it fails.
std::string UnusedDisplay()
{
    // The kernel lists the bound Unix sockets here with their paths, so an X server on this
    // machine shows up by its socket name.
    std::ifstream sockets("/proc/net/unix");
    const std::string listening((std::istreambuf_iterator<char>(sockets)), {});
    for (int n = 97;; ++n) {
        // This is a substring search, so X97 is also found in "X970"; that merely passes over a
        // free number and moves on to 98.
        if (listening.find("/tmp/.X11-unix/X" + std::to_string(n)) == std::string::npos)
            return ":" + std::to_string(n);
    }
}

// No display of any kind, as in a text console or an ssh session without forwarding.
EnvChanges NoDisplay()
{
    // A name without a value is removed from the child's environment, which differs from setting
    // it to an empty string.
    return {{"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"QT_QPA_PLATFORM", std::nullopt},
            {"XDG_SESSION_TYPE", std::nullopt}};
}

EnvChanges UnreachableDisplay()
{
    // Starting from NoDisplay keeps Qt from finding a Wayland session or a preset platform instead
    // of the dead X display.
    EnvChanges env = NoDisplay();
    env["DISPLAY"] = UnusedDisplay();
    return env;
}

std::size_t LineCount(const std::string& text)
{
    // Newlines are counted, so a last line without one is left out: "a\nb" gives 1.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class QuillfoldProcess : public ::testing::Test {
protected:
    // Starts the program in the test's own folder and checks that no signal ended it. The check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value.
    ProcessResult Run(std::vector<std::string> args, const EnvChanges& env)
    {
        args.insert(args.begin(), QUILLFOLD_BINARY);
        ProcessResult r = RunProcess(args, EnvironmentWith(env), m_cwd.path());
        EXPECT_EQ(r.signal, 0) << r.err;
        return r;
    }
    TempDir m_cwd;
};

// The three cases are a platform that needs no display, no display at all, and one that refuses
// the connection. The list is built before any test runs, so the display number is chosen once.
const EnvChanges kEnvironments[] = {{{"QT_QPA_PLATFORM", "offscreen"}}, NoDisplay(), UnreachableDisplay()};

TEST_F(QuillfoldProcess, HelpPrintsUsageAndExitsZero)
{
    for (const EnvChanges& env : kEnvironments) {
        for (const char* option : {"--help", "-h"}) {
            const ProcessResult r = Run({"a.jpg", option}, env);
            EXPECT_EQ(r.exitCode, 0) << option;
            // rfind with position 0 can match only at the very start, so the result 0 means that
            // the output begins with this text.
            EXPECT_EQ(r.out.rfind("Usage: quillfold ", 0), 0u) << r.out;
            EXPECT_NE(r.out.find("--version"), std::string::npos) << r.out;
            EXPECT_EQ(r.err, "");
        }
    }
}

TEST_F(QuillfoldProcess, VersionPrintsTheProjectVersionAndExitsZero)
{
    for (const EnvChanges& env : kEnvironments) {
        const ProcessResult r = Run({"--version"}, env);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, "quillfold " QUILLFOLD_VERSION "\n");
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(QuillfoldProcess, UnknownOptionPrintsUsageToStderrAndExitsTwo)
{
    for (const EnvChanges& env : kEnvironments) {
        for (const char* option : {"--bogus", "-x", "--help=all"}) {
            // The valid --help comes after the bad option, and must not turn the error into a
            // success.
            const ProcessResult r = Run({"a.jpg", option, "--help"}, env);
            EXPECT_EQ(r.exitCode, 2) << option;
            EXPECT_EQ(r.out, "");
            // The option has to follow the first quote directly: with the quote at 26 it must be
            // found at 27. If neither is there, npos + 1 wraps to 0, which differs from npos, so
            // the check still fails.
            EXPECT_EQ(r.err.find(option), r.err.find('\'') + 1) << "the first line names it: " << r.err;
            EXPECT_NE(r.err.find("\nUsage: quillfold "), std::string::npos) << r.err;
        }
    }
}

TEST_F(QuillfoldProcess, WithoutADisplaySaysSoInOneLineAndExitsOne)
{
    for (const EnvChanges& env : {NoDisplay(), UnreachableDisplay()}) {
        // The program is started once with no arguments and once with a folder that exists, so the
        // message cannot depend on having something to open.
        for (const std::vector<std::string>& args : {std::vector<std::string>{}, {m_cwd.path()}}) {
            const ProcessResult r = Run(args, env);
            EXPECT_EQ(r.exitCode, 1);
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(LineCount(r.err), 1u) << r.err;
            EXPECT_EQ(r.err.rfind("quillfold: ", 0), 0u) << r.err;
            EXPECT_NE(r.err.find("display"), std::string::npos) << r.err;
        }
    }
    // The runs above had this folder as their working folder, where a core file with a relative
    // name would land.
    EXPECT_TRUE(std::filesystem::is_empty(m_cwd.path())) << "no core file";
}

// What names nothing is told on standard error, one line each, before the window opens
// (here, fails to) with the rest.
TEST_F(QuillfoldProcess, PathsAndUrisThatNameNothingAreReported)
{
    // The file URI names an existing folder, so it gets no line. The web address is expected first
    // although it is given last, and gone.txt is reported with its full path; the third line is
    // the display error.
    const ProcessResult r = Run({"gone.txt", "file://" + m_cwd.path(), "https://example.com/x"}, NoDisplay());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.rfind("quillfold: cannot find https://example.com/x\n"
                          "quillfold: cannot find "
                              + m_cwd.path() + "/gone.txt\n",
                          0),
              0u)
        << r.err;
    EXPECT_EQ(LineCount(r.err), 3u) << r.err;
}

} // namespace
