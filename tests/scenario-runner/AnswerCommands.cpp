#include "Commands.h"
#include "FaultInjection.h"
#include "ModalAnswerer.h"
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

Problem FailRename(ScenarioContext& ctx, const Args& args)
{
    const std::optional<int> err = ErrnoNamed(args[0]);
    if (!err)
        return Mismatch("an error name such as ENOENT or EACCES", QuoteArgument(args[0]));
    ctx.faults.FailNextRename(*err);
    return std::nullopt;
}

// Beyond the documented language: `fail-call CALL ERRNO [SKIP]` fails the call of the
// walk or the rename (renameat2, rename, link, unlink, lstat, opendir, readdir, stat)
// that comes after SKIP more of them, with that error, without touching the disk.
Problem FailCall(ScenarioContext& ctx, const Args& args)
{
    const std::optional<FsCall> call = FsCallNamed(args[0]);
    if (!call)
        return Mismatch("a call such as renameat2, link, unlink or readdir", QuoteArgument(args[0]));
    const std::optional<int> err = ErrnoNamed(args[1]);
    if (!err)
        return Mismatch("an error name such as ENOENT or EACCES", QuoteArgument(args[1]));
    int skip = 0;
    if (args.size() == 3) {
        if (Problem p = ParseIndex(args[2], skip))
            return p;
    }
    ctx.faults.Inject(*call, *err, skip);
    return std::nullopt;
}

// Beyond the documented language: `file-system native|no-replace-flag-refused|no-hard-links`
// makes the rename meet that kind of file system from now on.
Problem FileSystem(ScenarioContext& ctx, const Args& args)
{
    const std::optional<FsKind> kind = FsKindNamed(args[0]);
    if (!kind)
        return Mismatch("native, no-replace-flag-refused or no-hard-links", QuoteArgument(args[0]));
    ctx.faults.SetKind(*kind);
    return std::nullopt;
}

const CommandEntry kAnswerCommands[] = {
    {"answer", 1, 1, false, Answer},      {"answer-cancel", 0, 0, false, AnswerCancel},
    {"reply", 1, 1, false, ReplyCommand}, {"fail-rename", 1, 1, false, FailRename},
    {"fail-call", 2, 3, false, FailCall}, {"file-system", 1, 1, false, FileSystem},
};

} // namespace

std::span<const CommandEntry> AnswerCommands()
{
    return kAnswerCommands;
}
