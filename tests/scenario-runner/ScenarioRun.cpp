/*
 * Runs parsed scripts, singly or as a batch, and reports the first failure of each. RunScenario
 * makes the sandbox, RunInDialog builds the dialog and its helpers inside it, and ScriptTurns
 * feeds commands to the dialog's event loop until they run out or something fails. Failures on the
 * way meet in one RunState, which pairs each with its current line, so that line is moved on
 * before a command starts. Leftovers is consulted only after a run without failure.
 */
#include "ScenarioRun.h"
#include "AnswerQueue.h"
#include "Commands.h"
#include "FaultInjection.h"
#include "Sandbox.h"
#include "ScreenDriver.h"
#include "ScriptKinds.h"
#include "dialog/CExDlg.h"
#include "support/Files.h"
#include <ostream>
#include <stdexcept>

namespace {

// Runs the commands one per turn of the event loop (ScreenDriver::Run), so the program's
// own posted work is done between commands as it would be between a person's actions.
class ScriptTurns {
public:
    ScriptTurns(ScenarioContext& ctx, const std::vector<ScriptCommand>& commands, const RunHooks& hooks)
        : m_ctx(ctx), m_commands(commands), m_hooks(hooks)
    {
    }

    // Runs the next command; false once the script has ended. It is called from the
    // dialog's event loop, which no exception may cross: one that did would leave the dialog
    // pointing at a loop that is gone, and its destructor would end that loop.
    bool Step()
    {
        try {
            return RunNext();
        } catch (const std::exception& e) {
            // RunNext has set the line before running the command, so an exception is reported at
            // the command that threw it. Mismatch always returns a text, so it can be dereferenced
            // directly.
            m_ctx.state.Fail(*Mismatch("the command to finish", std::string("an exception: ") + e.what()));
            return Finish();
        }
    }

private:
    bool RunNext()
    {
        // With three commands done, m_next and the size are both 3; if the hook appends one, the
        // size is 4 and index 3 runs below. If it appends nothing, the next test ends the run.
        if (m_next == m_commands.size() && m_hooks.moreCommands && !m_ctx.state.Failed())
            m_hooks.moreCommands(m_ctx, m_commands);
        if (m_next == m_commands.size() || m_ctx.state.Failed())
            return Finish();
        const std::size_t index = m_next++;
        // The reference holds for the whole turn, because the vector grows only through
        // moreCommands, before this point.
        const ScriptCommand& command = m_commands[index];
        m_ctx.state.line = command.line;
        m_ctx.screen.PrepareForCommand();
        Problem problem = RunCommand(m_ctx, command);
        if (!problem && m_hooks.afterCommand)
            problem = m_hooks.afterCommand(m_ctx, index);
        if (problem)
            m_ctx.state.Fail(*problem);
        // The state is tested rather than problem, because the screen driver can also record a
        // failure directly, through the callback given to it in RunInDialog.
        if (m_ctx.state.Failed())
            return Finish();
        return true;
    }

    // Cancelling the dialog lets the modal run end; the false result stops further turns.
    bool Finish()
    {
        m_ctx.screen.EndDialog();
        return false;
    }

    ScenarioContext& m_ctx;
    // A copy, since moreCommands may append while the parsed script is const.
    std::vector<ScriptCommand> m_commands;
    // Only a reference, so the hooks must outlive the run.
    const RunHooks& m_hooks;
    std::size_t m_next = 0;
};

// Whatever a script let pass unseen or left unused is a failure at its end.
Problem Leftovers(AnswerQueue& modals, const FaultInjection& faults)
{
    if (!modals.UncheckedMessages().empty())
        return Mismatch("every message box checked",
                        "an unchecked one " + QuoteArgument(modals.UncheckedMessages().front().text));
    if (!modals.UncheckedPrompts().empty())
        return Mismatch("every prompt checked",
                        "an unchecked one " + QuoteArgument(modals.UncheckedPrompts().front().prompt));
    if (modals.UnusedAnswers() > 0)
        return Mismatch("every answer used", std::to_string(modals.UnusedAnswers()) + " unused");
    if (modals.UnusedReplies() > 0)
        return Mismatch("every reply used", std::to_string(modals.UnusedReplies()) + " unused");
    if (modals.UnusedStops() > 0)
        return Mismatch("every stop used", std::to_string(modals.UnusedStops()) + " unused");
    if (faults.PendingRenameFaults() > 0)
        return Mismatch("every injected rename fault used", std::to_string(faults.PendingRenameFaults()) + " unused");
    if (faults.Pending() > 0)
        return Mismatch("every injected call fault used", std::to_string(faults.Pending()) + " unused");
    return std::nullopt;
}

// Built as the program builds its dialog at start-up, on the stack, and run modally.
void RunInDialog(const ParsedScript& script, Sandbox& sandbox, RunState& state, const RunHooks& hooks)
{
    // Locals are destroyed in reverse order, so the screen driver goes before the answers and the
    // dialog it was given, and the faults outlast the dialog.
    FaultInjection faults;
    CExDlg dlg;
    AnswerQueue modals;
    modals.SetLenient(hooks.lenientModals);
    ScreenDriver screen(dlg, modals, [&state](const std::string& message) { state.Fail(message); });
    ScenarioContext ctx{dlg, sandbox, modals, state, faults, screen};
    ScriptTurns turns(ctx, script.commands, hooks);
    screen.Run([&turns] { return turns.Step(); });
    // A leftover belongs to no single command, so it is reported at the script's last line. An
    // earlier failure already carries its own line and is unaffected.
    state.line = script.lineCount;
    // After a failure the remaining commands never ran, so unused answers would say nothing new.
    if (Problem problem = state.Failed() ? std::nullopt : Leftovers(modals, faults))
        state.Fail(*problem);
}

} // namespace

std::optional<ScriptError> RunScenario(const ParsedScript& script, const RunHooks& hooks)
{
    RunState state;
    try {
        // The sandbox is entered before the dialog is built and left after it is destroyed. If the
        // constructor throws, the line is still 0.
        Sandbox sandbox;
        RunInDialog(script, sandbox, state, hooks);
    } catch (const std::runtime_error& e) {
        state.Fail(*Mismatch("a sandbox", e.what()));
    }
    return state.failure;
}

namespace {

std::optional<ScriptError> LoadScript(const std::string& path, ParsedScript& script)
{
    const std::optional<std::string> text = TryReadFile(path);
    if (!text)
        return ScriptError{0, *Mismatch("a readable script", "none at that path")};
    // The parser keeps the commands it read before an error, but returning the error here stops
    // them from being run: a syntax error in the last line means that nothing runs.
    script = ParseScript(*text);
    return script.error;
}

} // namespace

std::optional<ScriptError> RunScenarioFile(const std::string& path)
{
    ParsedScript script;
    if (std::optional<ScriptError> error = LoadScript(path, script))
        return error;
    return RunScenario(script);
}

int RunScenarioFiles(const std::vector<std::string>& paths, std::ostream& out)
{
    int passed = 0;
    int failed = 0;
    int skipped = 0;
    for (const std::string& path : paths) {
        ParsedScript script;
        std::optional<ScriptError> failure = LoadScript(path, script);
        // A script that failed to load is counted as failed, never as skipped.
        const std::string notRunnable = failure ? std::string() : WhyNotRunnableHere(script);
        if (!notRunnable.empty()) {
            // std::endl flushes each result, so it is already out if a later script ends the
            // process.
            out << "skipped " << path << ": not runnable here (" << notRunnable << ")" << std::endl;
            ++skipped;
            continue;
        }
        if (!failure)
            failure = RunScenario(script);
        if (failure) {
            out << "FAILED " << path << ":" << failure->line << ": " << failure->message << std::endl;
            ++failed;
        } else {
            out << "ok " << path << std::endl;
            ++passed;
        }
    }
    out << passed << " passed, " << failed << " failed";
    if (skipped > 0)
        out << ", " << skipped << " skipped";
    out << std::endl;
    if (failed > 0)
        return 1;
    // Two passed and one skipped give 0; none passed and three skipped give 77. An empty list of
    // paths also gives 0.
    return passed == 0 && skipped > 0 ? kNotRunnableHere : 0;
}
