#include "Commands.h"
#include "dialog/CExDlg.h"

namespace {

const CommandEntry* FindCommand(const std::string& name)
{
    for (const auto group : {DiskCommands(), PersonCommands(), AnswerCommands(), ListChecks(), WindowChecks()}) {
        for (const CommandEntry& entry : group) {
            if (name == entry.name)
                return &entry;
        }
    }
    return nullptr;
}

std::string ArgumentCount(int minArgs, int maxArgs)
{
    if (maxArgs < 0)
        return minArgs == 0 ? "any number of arguments" : "at least " + std::to_string(minArgs) + " argument(s)";
    if (minArgs == maxArgs)
        return std::to_string(minArgs) + " argument(s)";
    return std::to_string(minArgs) + " to " + std::to_string(maxArgs) + " arguments";
}

} // namespace

Problem RunCommand(ScenarioContext& ctx, const ScriptCommand& command)
{
    const CommandEntry* entry = FindCommand(command.name);
    if (entry == nullptr)
        return Mismatch("a command", "unknown command " + QuoteArgument(command.name));
    const int count = static_cast<int>(command.args.size());
    if (count < entry->minArgs || (entry->maxArgs >= 0 && count > entry->maxArgs))
        return Mismatch(command.name + " with " + ArgumentCount(entry->minArgs, entry->maxArgs), std::to_string(count));
    if (entry->needsOpenDialog && !ctx.dlg.isVisible())
        return Mismatch("the main dialog open for " + command.name, "it ended");
    return entry->run(ctx, command.args);
}
