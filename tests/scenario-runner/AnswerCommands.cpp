#include "Commands.h"
#include "ModalAnswerer.h"
#include "rename/RenameNoReplace.h"
#include <cerrno>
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

Problem FailRename(ScenarioContext&, const Args& args)
{
    static const std::pair<const char*, int> kErrors[] = {
        {"ENOENT", ENOENT}, {"EACCES", EACCES}, {"EINVAL", EINVAL}, {"EEXIST", EEXIST},
        {"EXDEV", EXDEV},   {"EBUSY", EBUSY},   {"EROFS", EROFS},   {"ENAMETOOLONG", ENAMETOOLONG},
        {"ENOSPC", ENOSPC}, {"EPERM", EPERM},   {"EISDIR", EISDIR}, {"ENOTDIR", ENOTDIR},
        {"ELOOP", ELOOP},   {"EMFILE", EMFILE},
    };
    for (const auto& [name, value] : kErrors) {
        if (args[0] == name) {
            InjectRenameFault(value);
            return std::nullopt;
        }
    }
    return Mismatch("an error name such as ENOENT or EACCES", QuoteArgument(args[0]));
}

const CommandEntry kAnswerCommands[] = {
    {"answer", 1, 1, false, Answer},
    {"answer-cancel", 0, 0, false, AnswerCancel},
    {"reply", 1, 1, false, ReplyCommand},
    {"fail-rename", 1, 1, false, FailRename},
};

} // namespace

std::span<const CommandEntry> AnswerCommands()
{
    return kAnswerCommands;
}
