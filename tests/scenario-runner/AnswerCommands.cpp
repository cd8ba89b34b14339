#include "Commands.h"
#include "ModalAnswerer.h"
#include <utility>

namespace {

Problem Answer(ScenarioContext& ctx, const Args& args)
{
    ctx.modals.QueueAnswer(FromBytes(args[0]));
    return std::nullopt;
}

Problem AnswerCancel(ScenarioContext& ctx, const Args&)
{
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

const CommandEntry kAnswerCommands[] = {
    {"answer", "TEXT", "the next string prompt gets TEXT typed into its edit box, then OK", 1, 1, false, Answer},
    {"answer-cancel", "", "the next string prompt is cancelled", 0, 0, false, AnswerCancel},
    {"reply", "yes|no|cancel", "the next message box that asks Yes, No or Cancel gets that button", 1, 1, false,
     ReplyCommand},
};

} // namespace

std::span<const CommandEntry> AnswerCommands()
{
    return kAnswerCommands;
}
