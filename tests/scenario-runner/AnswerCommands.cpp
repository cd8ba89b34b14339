/*
 * Script commands that queue what later windows and long work will be given. Each handler puts one
 * entry into the context's AnswerQueue, or returns a Problem and queues nothing. RunCommand checks
 * argument counts against the table first, so handlers read args[0] without a check.
 */
#include "AnswerQueue.h"
#include "Commands.h"
#include <utility>

namespace {

Problem Answer(ScenarioContext& ctx, const Args& args)
{
    ctx.modals.QueueAnswer(args[0]);
    return std::nullopt;
}

Problem AnswerCancel(ScenarioContext& ctx, const Args&)
{
    // The empty optional means cancel; an empty string would still be an answer.
    ctx.modals.QueueAnswer(std::nullopt);
    return std::nullopt;
}

Problem ReplyCommand(ScenarioContext& ctx, const Args& args)
{
    if (args[0] == "yes")
        ctx.modals.QueueReply(Reply::Yes);
    else if (args[0] == "no")
        ctx.modals.QueueReply(Reply::No);
    else if (args[0] == "cancel")
        ctx.modals.QueueReply(Reply::Cancel);
    else
        return Mismatch("yes, no or cancel", QuoteArgument(args[0]));
    return std::nullopt;
}

Problem StopAfter(ScenarioContext& ctx, const Args& args)
{
    int items = 0;
    if (Problem p = ParseIndex(args[0], items))
        return p;
    ctx.modals.QueueStop(items);
    return std::nullopt;
}

// The numbers are the least and most arguments; false lets a command run after the main dialog has
// ended.
const CommandEntry kAnswerCommands[] = {
    {"answer", "TEXT", "the next string prompt gets TEXT typed into its edit box, then OK", 1, 1, false, Answer},
    {"answer-cancel", "", "the next string prompt is cancelled", 0, 0, false, AnswerCancel},
    {"reply", "yes|no|cancel", "the next message box that asks Yes, No or Cancel gets that button", 1, 1, false,
     ReplyCommand},
    {"stop-after", "N",
     "the next walk (drop, Add) or pass (Rename, Restore) shows its progress window at once and gets Stop pressed "
     "once it has handled N items (files found, or rows attempted)",
     1, 1, false, StopAfter},
};

} // namespace

std::span<const CommandEntry> AnswerCommands()
{
    return kAnswerCommands;
}
