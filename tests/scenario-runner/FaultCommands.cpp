/*
 * Script commands that arrange failures ahead of time: a handler turns its words into typed values
 * and hands them to ctx.faults, for later file operations to meet. Every word is looked up before
 * ctx.faults is told, so an unknown name or a bad SKIP fails the command and arms nothing.
 */
#include "Commands.h"
#include "FaultInjection.h"

namespace {

Problem FailRename(ScenarioContext& ctx, const Args& args)
{
    // An unknown name gives an empty optional, so a misspelt error stops the script here instead
    // of letting it run on without its fault.
    const std::optional<int> err = ErrnoNamed(args[0]);
    if (!err)
        return Mismatch("an error name such as ENOENT or EACCES", QuoteArgument(args[0]));
    ctx.faults.FailNextRename(*err);
    return std::nullopt;
}

Problem FailCall(ScenarioContext& ctx, const Args& args)
{
    const std::optional<FsCall> call = FsCallNamed(args[0]);
    if (!call)
        return Mismatch("a call such as renameat2, link, unlink or readdir", QuoteArgument(args[0]));
    const std::optional<int> err = ErrnoNamed(args[1]);
    if (!err)
        return Mismatch("an error name such as ENOENT or EACCES", QuoteArgument(args[1]));
    // SKIP may be left out, and 0 then hits the next matching call. With "fail-call link EACCES 2"
    // skip is 2: two matching calls go through and the third fails.
    int skip = 0;
    if (args.size() == 3) {
        if (Problem p = ParseIndex(args[2], skip))
            return p;
    }
    ctx.faults.Inject(*call, *err, skip);
    return std::nullopt;
}

// Follows the same steps as FailCall, but the call and the cause are named in the seam's own terms
// instead of as a system call and an errno value.
Problem FailSeamCall(ScenarioContext& ctx, const Args& args)
{
    const std::optional<SeamCall> call = SeamCallNamed(args[0]);
    if (!call)
        return Mismatch("a seam call such as look-at-entry, rename-without-replacing or read-directory",
                        QuoteArgument(args[0]));
    const std::optional<FsCause> cause = FsCauseNamed(args[1]);
    if (!cause)
        return Mismatch("a cause such as not-found or access-denied", QuoteArgument(args[1]));
    int skip = 0;
    if (args.size() == 3) {
        if (Problem p = ParseIndex(args[2], skip))
            return p;
    }
    ctx.faults.Seam().Fail(*call, *cause, skip);
    return std::nullopt;
}

// The kind holds until another file-system command changes it, while the fail commands each aim at
// one call; native brings the disk's own behaviour back.
Problem FileSystem(ScenarioContext& ctx, const Args& args)
{
    const std::optional<FsKind> kind = FsKindNamed(args[0]);
    if (!kind)
        return Mismatch("native, no-replace-flag-refused or no-hard-links", QuoteArgument(args[0]));
    ctx.faults.SetKind(*kind);
    return std::nullopt;
}

// The counts 2 and 3 make SKIP optional and match the size() == 3 tests in the handlers. The
// Windows list of absent commands repeats fail-rename, fail-call and file-system by name.
const CommandEntry kFaultCommands[] = {
    {"fail-rename", "ERRNO", "the next call of the rename operation fails with this error without touching the disk", 1,
     1, false, FailRename},
    {"fail-call", "CALL ERRNO [SKIP]",
     "the next call of the core's file-system seam that makes the system call named CALL, after SKIP (0 if not "
     "given) more of them, fails as that system call failing with this error makes it fail, without touching the "
     "disk; a directory read so failed gives nothing",
     2, 3, false, FailCall},
    {"fail-seam", "CALL CAUSE [SKIP]",
     "the call of the core's file-system seam named CALL (look-at-entry, open-folder, rename-without-replacing, "
     "exchange-entries, read-directory...) that comes after SKIP (0 if not given) more of them fails with this cause "
     "(not-found, access-denied, read-only, unsupported...), without touching the disk; unlike fail-call, on any "
     "platform",
     2, 3, false, FailSeamCall},
    {"file-system", "native|no-replace-flag-refused|no-hard-links",
     "from now on the rename meets, through the core's file-system seam, that kind of file system: its own; one "
     "whose renameat2 refuses the no-replace flag (some FUSE file systems); or one without renameat2 or hard links "
     "(vfat)",
     1, 1, false, FileSystem},
};

} // namespace

std::span<const CommandEntry> FaultCommands()
{
    return kFaultCommands;
}
