/*
 * Finds a script command by name, checks it against its table entry and runs its handler.
 * CommandGroups joins the separate command tables, and the lookup walks them through CommandsIn,
 * so a table left out of the groups could not be run from a script.
 */
#include "Commands.h"
#include "FaultInjection.h"
#include "dialog/CExDlg.h"
#include "ui/qt/WindowOf.h"

namespace {

// From the fault tables themselves, so that the help lists exactly the names a script may write.
std::string FaultNames()
{
    std::string names = "ERRNO is one of";
    for (const int err : NamedErrnos())
        names += std::string(" ") + ErrnoName(err);
    names += "; CALL is one of";
    // The cast relies on the FsCall values running from 0 to kFsCallCount - 1 without a gap.
    for (std::size_t call = 0; call < kFsCallCount; ++call)
        names += std::string(" ") + FsCallName(static_cast<FsCall>(call));
    return names + ".";
}

const CommandEntry* FindCommand(const std::string& name)
{
    // The first match wins, so a name listed twice would only ever reach its earlier entry.
    for (const CommandGroup& group : CommandGroups()) {
        for (const CommandEntry* entry : CommandsIn(group)) {
            if (name == entry->name)
                return entry;
        }
    }
    return nullptr;
}

std::string ArgumentCount(int minArgs, int maxArgs)
{
    // A negative maximum means no upper limit: 1 and -1 give "at least 1 argument(s)", while 1 and
    // 2 give "1 to 2 arguments".
    if (maxArgs < 0)
        return minArgs == 0 ? "any number of arguments" : "at least " + std::to_string(minArgs) + " argument(s)";
    if (minArgs == maxArgs)
        return std::to_string(minArgs) + " argument(s)";
    return std::to_string(minArgs) + " to " + std::to_string(maxArgs) + " arguments";
}

} // namespace

const std::vector<CommandGroup>& CommandGroups()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The spans view the tables and copy no entries.
    static const std::vector<CommandGroup> groups = {
        {"Sandbox (on disk)", {DiskCommands()}, ""},
        {"Person", {PersonCommands()}, ""},
        {"Answers, queued in advance and used in order as the windows open",
         {AnswerCommands()},
         "A message box with only an OK button is answered OK by itself. A prompt, or a Yes/No/Cancel message box, "
         "that opens with no answer queued for it fails the scenario (and is cancelled so that the run can end)."},
        {"Fault injection", {FaultCommands()}, FaultNames()},
        {"Checks",
         {ListChecks(), WindowChecks()},
         "At the end of a file, every message box and prompt that was shown must have been checked, and every queued "
         "answer, reply and injected fault must have been used; otherwise the file fails."},
    };
    return groups;
}

std::vector<const CommandEntry*> CommandsIn(const CommandGroup& group)
{
    std::vector<const CommandEntry*> entries;
    for (const std::span<const CommandEntry> table : group.tables) {
        // The loop takes a reference because the address is kept: a copy would leave the pointer
        // dangling.
        for (const CommandEntry& entry : table)
            entries.push_back(&entry);
    }
    return entries;
}

Problem RunCommand(ScenarioContext& ctx, const ScriptCommand& command)
{
    const CommandEntry* entry = FindCommand(command.name);
    if (entry == nullptr)
        return Mismatch("a command", "unknown command " + QuoteArgument(command.name));
    const int count = static_cast<int>(command.args.size());
    // The handler may index its required arguments only because of this test. A command with
    // limits 1 and 1 given two arguments is refused here, with "2" as what was found.
    if (count < entry->minArgs || (entry->maxArgs >= 0 && count > entry->maxArgs))
        return Mismatch(command.name + " with " + ArgumentCount(entry->minArgs, entry->maxArgs), std::to_string(count));
    // Commands that act on the window fail here once it is hidden, before their handler can touch
    // it.
    if (entry->needsOpenDialog && !WindowOf(ctx.dlg).isVisible())
        return Mismatch("the main dialog open for " + command.name, "it ended");
    return entry->run(ctx, command.args);
}
