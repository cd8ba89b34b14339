/*
 * Turns a seed into a test case, runs it and, if it breaks, cuts it down to a shorter script that
 * breaks the same way. CaseRun hands the scenario runner one flat list of commands, and m_stepEnds
 * leads from a command's index back to its step, so the checker can run when a step is complete.
 * The first run makes its steps from the live state; shrinking replays fixed steps with a new
 * CaseRun each time. What a step really used up is noted as it ends, and Script joins those notes
 * into the reported case.
 */
#include "PropertyCase.h"
#include "AnswerQueue.h"
#include "CaseGenerator.h"
#include "FaultInjection.h"
#include "Invariants.h"
#include "ScenarioRun.h"
#include <algorithm>

namespace {

// Leaves an argument bare only if it is non-empty printable ASCII without spaces, quotes or
// backslashes. An empty one must be quoted or it would vanish from the line; bytes of UTF-8
// letters fail the range test and are quoted too.
std::string Word(const std::string& arg)
{
    const bool bare = !arg.empty()
        && std::all_of(arg.begin(), arg.end(), [](char c) { return c > ' ' && c < 0x7f && c != '"' && c != '\\'; });
    return bare ? arg : QuoteArgument(arg);
}

std::string LineOf(const ScriptCommand& command)
{
    std::string line = command.name;
    for (const std::string& arg : command.args)
        line += " " + Word(arg);
    return line;
}

// These commands only prepare something for a later action to use up. WhatHappened therefore does
// not copy them blindly but writes what the action really took.
bool IsQueued(const ScriptCommand& command)
{
    static const std::vector<std::string> kQueued = {"answer",    "answer-cancel", "reply",
                                                     "fail-call", "fail-rename",   "stop-after"};
    return std::find(kQueued.begin(), kQueued.end(), command.name) != kQueued.end();
}

const char* ReplyWord(Reply reply)
{
    return reply == Reply::Yes ? "yes" : reply == Reply::No ? "no" : "cancel";
}

// lines can be shorter than steps, since a step gets its entry only once its last command has run.
// A breach also shows up as a failure, but a failure without a breach comes from the set-up or the
// runner.
struct RunResult {
    std::vector<Step> steps;
    std::vector<std::vector<std::string>> lines; // per step, as a script that does what happened
    std::optional<ScriptError> failure;
    std::optional<Breach> breach;
    std::size_t failedStep = 0;

    bool Failed() const { return failure.has_value(); }
    // The text before the first colon, so "restore: row 3 kept the name ..." gives "restore".
    // Shrinking may then change rows and names and still count as the same break.
    std::string Category() const
    {
        return breach ? breach->what.substr(0, breach->what.find(':')) : std::string("runner");
    }
};

// Runs one case through the runner's commands. With rng, steps are made as the case goes,
// each from what the last one left; without, the given steps are replayed.
class CaseRun {
public:
    // setUp is kept by reference and rng by pointer, so both must outlive the run.
    CaseRun(const std::vector<ScriptCommand>& setUp, std::vector<Step> steps, Rng* rng, int stepsWanted)
        : m_setUp(setUp), m_rng(rng), m_stepsWanted(stepsWanted)
    {
        m_result.steps = std::move(steps);
    }

    RunResult Run()
    {
        ParsedScript script;
        for (const ScriptCommand& command : m_setUp)
            Append(script.commands, command);
        for (const Step& step : m_result.steps)
            AppendStep(script.commands, step);
        RunHooks hooks;
        hooks.lenientModals = true;
        hooks.afterCommand = [this](ScenarioContext& ctx, std::size_t index) { return AfterCommand(ctx, index); };
        if (m_rng != nullptr)
            hooks.moreCommands = [this](ScenarioContext& ctx, std::vector<ScriptCommand>& commands) {
                // One step at a time, because MakeStep chooses from the state that the step before
                // it left in the dialog and on disk.
                if (static_cast<int>(m_result.steps.size()) < m_stepsWanted && !m_checker.FatDiskSpoilt()) {
                    m_result.steps.push_back(MakeStep(*m_rng, m_checker.Live(ctx)));
                    AppendStep(commands, m_result.steps.back());
                }
            };
        m_result.failure = RunScenario(script, hooks);
        // For a breach AfterCommand has already set the step; other failures only give a line to
        // work it out from.
        if (m_result.failure && !m_result.breach)
            m_result.failedStep = StepOfLine(m_result.failure->line);
        // The result is moved out, so a CaseRun is good for one Run.
        return std::move(m_result);
    }

private:
    void Append(std::vector<ScriptCommand>& commands, ScriptCommand command)
    {
        // A command's line is its index plus one; StepOfLine relies on this to get back to the
        // index.
        command.line = static_cast<int>(commands.size()) + 1;
        commands.push_back(std::move(command));
    }

    void AppendStep(std::vector<ScriptCommand>& commands, const Step& step)
    {
        for (const ScriptCommand& command : step.commands)
            Append(commands, command);
        // Entry i belongs to step i of m_result.steps, so both must grow in the same order. With
        // three set-up commands and a first step of two, the first entry is 4.
        m_stepEnds.push_back(commands.size() - 1);
    }

    std::size_t StepOfLine(int line) const
    {
        const auto index = static_cast<std::size_t>(std::max(line, 1) - 1);
        return static_cast<std::size_t>(std::lower_bound(m_stepEnds.begin(), m_stepEnds.end(), index)
                                        - m_stepEnds.begin());
    }

    Problem AfterCommand(ScenarioContext& ctx, std::size_t index)
    {
        // The last set-up command has run: the checker takes its starting point here, before any
        // step can change the tree.
        if (index + 1 == m_setUp.size()) {
            if (Problem problem = m_checker.Begin(ctx))
                return problem;
        }
        const auto end = std::find(m_stepEnds.begin(), m_stepEnds.end(), index);
        if (end == m_stepEnds.end())
            return std::nullopt;
        const auto step = static_cast<std::size_t>(end - m_stepEnds.begin());
        // Noted before the check, so that a step that breaks the promise is in the script as well.
        m_result.lines.push_back(WhatHappened(ctx, m_result.steps[step]));
        if (std::optional<Breach> breach = m_checker.AfterStep(ctx, m_result.steps[step])) {
            m_result.breach = breach;
            m_result.failedStep = step;
            return "invariant " + breach->what;
        }
        return std::nullopt;
    }

    // The step as a strict script: the faults that fired, the answers and replies given,
    // the action, and a check of every window that opened.
    std::vector<std::string> WhatHappened(ScenarioContext& ctx, const Step& step)
    {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i + 1 < step.commands.size(); ++i) {
            const ScriptCommand& command = step.commands[i];
            const bool fired =
                command.name == "fail-call" ? ctx.faults.Pending() == 0 : ctx.faults.PendingRenameFaults() == 0;
            // Faults are kept only if they fired. Queued answers, replies and stops are left out
            // here and written below from what was used; other commands are copied as they are.
            if (!IsQueued(command) || (command.name.rfind("fail-", 0) == 0 && fired))
                lines.push_back(LineOf(command));
        }
        // A stop that no progress window took would fail the script.
        if (step.stopAfter && ctx.modals.UnusedStops() == 0)
            lines.push_back("stop-after " + std::to_string(*step.stopAfter));
        // Must follow the loop above, which reads the pending counts. Clearing them keeps an
        // unused fault from hitting the next step.
        ctx.faults.ClearPending();
        const auto& answers = ctx.modals.GivenAnswers();
        // GivenAnswers covers the whole run, so m_answersSeen carries on from the last step and
        // only new answers are written; m_repliesSeen does the same for replies.
        for (; m_answersSeen < answers.size(); ++m_answersSeen) {
            const auto& answer = answers[m_answersSeen];
            lines.push_back(answer ? "answer " + QuoteArgument(*answer) : "answer-cancel");
        }
        const auto& replies = ctx.modals.GivenReplies();
        for (; m_repliesSeen < replies.size(); ++m_repliesSeen)
            lines.push_back(std::string("reply ") + ReplyWord(replies[m_repliesSeen]));
        ctx.modals.DropUnusedAnswersAndReplies();
        // The action comes after what it uses up and before the checks of the windows it opened.
        lines.push_back(LineOf(step.commands.back()));
        for (const ShownPrompt& prompt : ctx.modals.UncheckedPrompts())
            lines.push_back("expect-prompt " + QuoteArgument(prompt.prompt));
        for (const ShownMessage& box : ctx.modals.UncheckedMessages())
            lines.push_back("expect-message " + box.icon + " " + box.buttons + " " + QuoteArgument(box.text));
        ctx.modals.UncheckedPrompts().clear();
        ctx.modals.UncheckedMessages().clear();
        return lines;
    }

    const std::vector<ScriptCommand>& m_setUp;
    Rng* m_rng;
    int m_stepsWanted;
    RunResult m_result;
    CaseChecker m_checker;
    std::vector<std::size_t> m_stepEnds;
    std::size_t m_answersSeen = 0;
    std::size_t m_repliesSeen = 0;
};

RunResult Replay(const std::vector<ScriptCommand>& setUp, const std::vector<Step>& steps)
{
    return CaseRun(setUp, steps, nullptr, 0).Run();
}

// Drops steps one at a time, from the last, while the case still breaks the same way.
std::vector<Step> Shrink(const std::vector<ScriptCommand>& setUp, std::vector<Step> steps, const std::string& category,
                         HungDiskWatch& watch)
{
    // A second pass can drop a step that was still needed while a later tried one was there;
    // without any drop in the first pass it would change nothing.
    for (int pass = 0; pass < 2; ++pass) {
        bool dropped = false;
        for (std::size_t i = steps.size(); i-- > 0;) {
            std::vector<Step> fewer = steps;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
            const RunResult result = Replay(setUp, fewer);
            // TakeFired stands first so that it is asked after every replay, even one that passed.
            // A replay whose disk stopped answering proves nothing and drops no step.
            if (!watch.TakeFired() && result.Failed() && result.Category() == category) {
                fewer.resize(std::min(fewer.size(), result.failedStep + 1));
                steps = std::move(fewer);
                dropped = true;
            }
        }
        if (!dropped)
            break;
    }
    return steps;
}

// The case as a script that does what happened, from the set-up to the last step run.
std::string Script(std::uint64_t seed, const std::vector<ScriptCommand>& setUp, const RunResult& result)
{
    std::string script = "# property case " + std::to_string(seed) + "\n";
    for (const ScriptCommand& command : setUp)
        script += LineOf(command) + "\n";
    for (std::size_t i = 0; i < result.steps.size(); ++i) {
        // A step the run never finished has no notes, so its commands are written as they were
        // made.
        const bool happened = i < result.lines.size();
        if (happened) {
            for (const std::string& line : result.lines[i])
                script += line + "\n";
        } else {
            for (const ScriptCommand& command : result.steps[i].commands)
                script += LineOf(command) + "\n";
        }
    }
    if (result.breach)
        script += result.breach->check + "\n";
    return script;
}

std::string Report(std::uint64_t seed, const std::vector<ScriptCommand>& setUp, const RunResult& result)
{
    std::string report = "seed " + std::to_string(seed) + ": ";
    if (result.Failed())
        report += (result.breach ? result.breach->what : result.failure->message) + "\n";
    return report + Script(seed, setUp, result);
}

} // namespace

CaseOutcome RunPropertyCase(std::uint64_t seed, HungDiskWatch& watch, bool show)
{
    Rng rng(seed);
    // The set-up, the number of steps and then the steps draw from the same rng; another order
    // would make another case from the same seed.
    const std::vector<ScriptCommand> setUp = MakeSetUp(rng);
    const int stepsWanted = rng.Int(6, 20);
    // Discards a signal left from before, so that the next call speaks for this run only.
    watch.TakeFired();
    RunResult first = CaseRun(setUp, {}, &rng, stepsWanted).Run();
    // Asked before the result is looked at, since a disk that stops answering can look like a
    // failure of the program.
    if (watch.TakeFired())
        return {false, true,
                "seed " + std::to_string(seed) + ": cut short, its FAT disk's server stopped answering\n"
                    + Script(seed, setUp, first)};
    if (!first.Failed())
        return {true, false, show ? Report(seed, setUp, first) : std::string()};
    std::vector<Step> steps = first.steps;
    // Steps after the failing one played no part. The minimum covers a failedStep at or past the
    // end, as when the set-up failed before any step was made.
    steps.resize(std::min(steps.size(), first.failedStep + 1));
    steps = Shrink(setUp, std::move(steps), first.Category(), watch);
    RunResult last = Replay(setUp, steps);
    if (watch.TakeFired() || !last.Failed() || last.Category() != first.Category())
        last = std::move(first); // the shrunk case no longer breaks: show the whole one
    return {false, false, Report(seed, setUp, last)};
}
