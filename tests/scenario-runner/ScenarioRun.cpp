#include "ScenarioRun.h"
#include "Commands.h"
#include "FaultInjection.h"
#include "ModalAnswerer.h"
#include "Sandbox.h"
#include "dialog/CExDlg.h"
#include "support/Files.h"
#include "ui/qt/WindowOf.h"
#include <QApplication>
#include <QTimer>
#include <stdexcept>

namespace {

// The offscreen platform activates a window only some turns after it is shown, and nothing
// gives the activation back to the main dialog when a box over it closes, as a window
// manager does; without it the focus commands and checks would see no focus at all.
void MakeMainWindowActive(QDialog& dlg)
{
    if (dlg.isVisible() && QApplication::activeModalWidget() == &dlg && QApplication::activeWindow() != &dlg)
        QApplication::setActiveWindow(&dlg);
}

// Runs the commands one per event-loop turn, so the program's own posted events are
// handled between commands as they would be between a person's actions.
class ScriptDriver : public QObject {
public:
    ScriptDriver(ScenarioContext& ctx, const std::vector<ScriptCommand>& commands, const RunHooks& hooks)
        : m_ctx(ctx), m_commands(commands), m_hooks(hooks)
    {
    }

    void Start()
    {
        QTimer::singleShot(0, this, [this] { Step(); });
    }
    bool Finished() const { return m_finished; }

private:
    void Step()
    {
        if (m_next == m_commands.size() && m_hooks.moreCommands && !m_ctx.state.Failed())
            m_hooks.moreCommands(m_ctx, m_commands);
        if (m_next == m_commands.size() || m_ctx.state.Failed()) {
            Finish();
            return;
        }
        const std::size_t index = m_next++;
        const ScriptCommand& command = m_commands[index];
        m_ctx.state.line = command.line;
        MakeMainWindowActive(WindowOf(m_ctx.dlg));
        Problem problem = RunCommand(m_ctx, command);
        if (!problem && m_hooks.afterCommand)
            problem = m_hooks.afterCommand(m_ctx, index);
        if (problem)
            m_ctx.state.Fail(*problem);
        if (m_ctx.state.Failed())
            Finish();
        else
            Start();
    }

    void Finish()
    {
        if (WindowOf(m_ctx.dlg).isVisible())
            WindowOf(m_ctx.dlg).reject();
        m_finished = true;
    }

    ScenarioContext& m_ctx;
    std::vector<ScriptCommand> m_commands;
    const RunHooks& m_hooks;
    std::size_t m_next = 0;
    bool m_finished = false;
};

// Whatever a script let pass unseen or left unused is a failure at its end.
Problem Leftovers(ModalAnswerer& modals, const FaultInjection& faults)
{
    if (!modals.UncheckedMessages().empty())
        return Mismatch("every message box checked",
                        "an unchecked one " + Quoted(modals.UncheckedMessages().front().text));
    if (!modals.UncheckedPrompts().empty())
        return Mismatch("every prompt checked", "an unchecked one " + Quoted(modals.UncheckedPrompts().front().prompt));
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

// Built as the program builds its dialog at start-up, on the stack, and run with DoModal.
void RunInDialog(const ParsedScript& script, Sandbox& sandbox, RunState& state, const RunHooks& hooks)
{
    FaultInjection faults;
    CExDlg dlg;
    ModalAnswerer modals(&WindowOf(dlg), [&state](const std::string& message) { state.Fail(message); });
    modals.SetLenient(hooks.lenientModals);
    ScenarioContext ctx{dlg, sandbox, modals, state, faults};
    ScriptDriver driver(ctx, script.commands, hooks);
    driver.Start();
    dlg.DoModal();
    // The commands after the dialog has ended still run, in turns of their own.
    while (!driver.Finished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    state.line = script.lineCount;
    if (Problem problem = state.Failed() ? std::nullopt : Leftovers(modals, faults))
        state.Fail(*problem);
}

} // namespace

std::optional<ScriptError> RunScenario(const ParsedScript& script, const RunHooks& hooks)
{
    RunState state;
    try {
        Sandbox sandbox;
        RunInDialog(script, sandbox, state, hooks);
    } catch (const std::runtime_error& e) {
        state.Fail(*Mismatch("a sandbox", e.what()));
    }
    return state.failure;
}

std::optional<ScriptError> RunScenarioFile(const std::string& path)
{
    const std::optional<std::string> text = TryReadFile(path);
    if (!text)
        return ScriptError{0, *Mismatch("a readable script", "none at that path")};
    const ParsedScript script = ParseScript(*text);
    if (script.error)
        return script.error;
    return RunScenario(script);
}
