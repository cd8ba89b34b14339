#include "FaultInjection.h"
#include "core/fs/ExchangeNames.h"
#include "core/fs/posix/DirectorySyscalls.h"
#include "core/fs/posix/ErrnoCause.h"
#include "core/fs/posix/RenameSyscalls.h"

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

struct Fault {
    int err;
    int skip;
};

struct State {
    FsKind kind = FsKind::Native;
    std::array<std::deque<Fault>, kFsCallCount> faults;
    std::array<int, kFsCallCount> calls{};
    int fired = 0;
    RenameSyscalls renameCalls = SystemRenameSyscalls();
    DirectorySyscalls directoryCalls = SystemDirectorySyscalls();
    ExchangeSyscall exchange = SystemExchangeSyscall();
    std::optional<SeamFaults> seam;
};

State* g_state = nullptr;

// Counts the call; true when an injected fault fails it, with errno set.
bool Fails(FsCall call)
{
    const auto i = static_cast<std::size_t>(call);
    ++g_state->calls[i];
    std::deque<Fault>& waiting = g_state->faults[i];
    if (waiting.empty())
        return false;
    if (waiting.front().skip > 0) {
        --waiting.front().skip;
        return false;
    }
    errno = waiting.front().err;
    waiting.pop_front();
    ++g_state->fired;
    return true;
}

int Refused(int err)
{
    errno = err;
    return -1;
}

// renameat2 with a flag, as the file system in play answers it: an injected fault, or
// the refusal of a file system that lacks the flag or the call; nothing lets it go on.
std::optional<int> Renameat2Refusal()
{
    if (Fails(FsCall::Renameat2))
        return -1;
    if (g_state->kind == FsKind::NoReplaceFlagRefused)
        return Refused(EINVAL);
    if (g_state->kind == FsKind::NoHardLinks)
        return Refused(ENOSYS);
    return std::nullopt;
}

int PlayRenameNoReplace(int fromDir, const char* from, int toDir, const char* to)
{
    if (const std::optional<int> refused = Renameat2Refusal())
        return *refused;
    return g_state->renameCalls.renameNoReplace(fromDir, from, toDir, to);
}

// The exchange is renameat2 with another flag: its faults are renameat2's, and the file
// systems that refuse the no-replace flag or lack renameat2 refuse it too.
int PlayExchange(int dirA, const char* a, int dirB, const char* b)
{
    if (const std::optional<int> refused = Renameat2Refusal())
        return *refused;
    return g_state->exchange(dirA, a, dirB, b);
}

int PlayRename(int fromDir, const char* from, int toDir, const char* to)
{
    return Fails(FsCall::Rename) ? -1 : g_state->renameCalls.rename(fromDir, from, toDir, to);
}

int PlayLink(int fromDir, const char* from, int toDir, const char* to)
{
    if (Fails(FsCall::Link))
        return -1;
    if (g_state->kind == FsKind::NoHardLinks)
        return Refused(EPERM);
    return g_state->renameCalls.link(fromDir, from, toDir, to);
}

int PlayUnlink(int dir, const char* name)
{
    return Fails(FsCall::Unlink) ? -1 : g_state->renameCalls.unlink(dir, name);
}

// The rename opens folders as the walk does: both count as "opendir".
int PlayOpenFolder(int dir, const char* path, int flags)
{
    return Fails(FsCall::Opendir) ? -1 : g_state->renameCalls.openFolder(dir, path, flags);
}

int PlayOpenat(int dir, const char* path, int flags)
{
    return Fails(FsCall::Opendir) ? -1 : g_state->directoryCalls.openat(dir, path, flags);
}

dirent* PlayReaddir(DIR* dir)
{
    return Fails(FsCall::Readdir) ? nullptr : g_state->directoryCalls.readdir(dir);
}

// A look at an entry itself is "lstat"; one that follows links, "stat". The rename looks
// at entries as the walk does.
int PlayFstatat(int dir, const char* path, struct stat* st, int flags)
{
    const FsCall call = (flags & AT_SYMLINK_NOFOLLOW) != 0 ? FsCall::Lstat : FsCall::Stat;
    return Fails(call) ? -1 : g_state->directoryCalls.fstatat(dir, path, st, flags);
}

} // namespace

FaultInjection::FaultInjection(FsKind kind)
{
    if (g_state != nullptr)
        throw std::logic_error("one FaultInjection at a time");
    g_state = new State;
    g_state->kind = kind;
    g_state->renameCalls =
        UseRenameSyscalls({&PlayRenameNoReplace, &PlayRename, &PlayLink, &PlayUnlink, &PlayOpenFolder});
    g_state->directoryCalls = UseDirectorySyscalls({&PlayOpenat, &PlayReaddir, &PlayFstatat});
    g_state->exchange = UseExchangeSyscall(&PlayExchange);
    g_state->seam.emplace();
}

FaultInjection::~FaultInjection()
{
    g_state->seam.reset();
    UseRenameSyscalls(g_state->renameCalls);
    UseDirectorySyscalls(g_state->directoryCalls);
    UseExchangeSyscall(g_state->exchange);
    delete g_state;
    g_state = nullptr;
}

void FaultInjection::SetKind(FsKind kind)
{
    g_state->kind = kind;
}

void FaultInjection::Inject(FsCall call, int err, int skip)
{
    g_state->faults[static_cast<std::size_t>(call)].push_back({err, skip});
}

int FaultInjection::Pending() const
{
    int n = 0;
    for (const auto& waiting : g_state->faults)
        n += static_cast<int>(waiting.size());
    return n;
}

void FaultInjection::FailNextRename(int err)
{
    g_state->seam->FailNextRename(CauseOfErrno(err));
}

int FaultInjection::PendingRenameFaults() const
{
    return g_state->seam->PendingRenameFaults();
}

void FaultInjection::ClearPending()
{
    for (auto& waiting : g_state->faults)
        waiting.clear();
    g_state->seam->ClearPending();
}

int FaultInjection::Calls(FsCall call) const
{
    return g_state->calls[static_cast<std::size_t>(call)];
}

int FaultInjection::Fired() const
{
    return g_state->fired + g_state->seam->Fired();
}

void FaultInjection::ResetCounts()
{
    g_state->calls.fill(0);
    g_state->fired = 0;
    g_state->seam->ResetCounts();
}

SeamFaults& FaultInjection::Seam()
{
    return *g_state->seam;
}
