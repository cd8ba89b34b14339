// The run loop under a check that throws, as std::filesystem and the standard streams do
// when a disk stops answering mid-run.
#include "ScenarioRun.h"
#include "support/Files.h"
#include "support/TempDir.h"
#include <QApplication>
#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <system_error>

namespace {

const char* const kScript = "mkdir one\n"
                            "touch one/a.txt\n"
                            "drop one/a.txt\n"
                            "expect-count 1\n";

// The exception fails the script at the command whose check threw, the dialog ends as it
// would on any failure, and the next script runs in a fresh dialog as usual.
TEST(RunLoop, ACheckThatThrowsFailsItsCommandAndTheNextScriptRuns)
{
    RunHooks hooks;
    hooks.afterCommand = [](ScenarioContext&, std::size_t index) -> Problem {
        if (index == 2)
            throw std::filesystem::filesystem_error("reading the tree", std::make_error_code(std::errc::not_connected));
        return std::nullopt;
    };
    const std::optional<ScriptError> failure = RunScenario(ParseScript(kScript), hooks);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, 3);
    EXPECT_NE(failure->message.find("reading the tree"), std::string::npos) << failure->message;
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className() << " still shown";

    const std::optional<ScriptError> next = RunScenario(ParseScript(kScript));
    EXPECT_FALSE(next) << next->line << ": " << next->message;
}

// A path that opens but cannot be read, as a folder on Linux, is nothing to read, not an
// exception out of the stream's buffer.
TEST(ReadFile, AFileThatCannotBeReadIsNothing)
{
    const TempDir dir("quillfold-unreadable");
    EXPECT_FALSE(TryReadFile(dir.path()));
    EXPECT_EQ(ReadFile(dir.path()), "");
    ASSERT_TRUE(WriteFile(dir.path() + "/f", std::string("bytes\0kept", 10)));
    EXPECT_EQ(TryReadFile(dir.path() + "/f"), std::string("bytes\0kept", 10));
}

} // namespace
