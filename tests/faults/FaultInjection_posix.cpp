#include "FaultInjection.h"
#include "core/fs/FileSystemCalls.h"
#include "core/fs/posix/ErrnoCause.h"

#include <cerrno>
#include <deque>
#include <optional>
#include <stdexcept>

namespace {

struct Fault {
    int err;
    int skip;
};

struct State {
    FsKind kind = FsKind::Native;
    std::array<std::deque<Fault>, kFsCallCount> faults;
    int fired = 0;
    FileSystemCalls next{}; // the table the faults were put over
    std::optional<SeamFaults> seam;
};

State* g_state = nullptr;

// The errno of the injected fault that fails a seam call making this system call, or 0.
int Fails(FsCall call)
{
    std::deque<Fault>& waiting = g_state->faults[static_cast<std::size_t>(call)];
    if (waiting.empty())
        return 0;
    if (waiting.front().skip > 0) {
        --waiting.front().skip;
        return 0;
    }
    const int err = waiting.front().err;
    waiting.pop_front();
    ++g_state->fired;
    return err;
}

FileSystemCalls& Next()
{
    return g_state->next;
}

// renameat2 with a flag, as the file system in play answers it: an injected fault, or the
// refusal of a file system that lacks the flag or the call; 0 lets the call go on.
int Renameat2Refusal()
{
    if (const int err = Fails(FsCall::Renameat2))
        return err;
    if (g_state->kind == FsKind::NoReplaceFlagRefused)
        return EINVAL;
    if (g_state->kind == FsKind::NoHardLinks)
        return ENOSYS;
    return 0;
}

// Reaching a folder opens "/" or "." and then looks at and opens each component.
FsCause PlayReachFolder(const std::string& path, ReachedFolder& out)
{
    if (const int err = Fails(FsCall::Opendir))
        return CauseOfErrno(FailedStepErrno(err));
    if (const int err = Fails(FsCall::Lstat))
        return CauseOfErrno(err);
    return Next().reachFolder(path, out);
}

FsCause PlayOpenForReading(const FolderHandle& dir, FolderHandle& out)
{
    const int err = Fails(FsCall::Opendir);
    return err != 0 ? CauseOfErrno(err) : Next().openForReading(dir, out);
}

FsCause PlayOpenChildFolder(const FolderHandle& dir, const std::string& name, FolderHandle& out)
{
    const int err = Fails(FsCall::Opendir);
    return err != 0 ? CauseOfErrno(err) : Next().openChildFolder(dir, name, out);
}

FsCause PlayOpenParentFolder(const FolderHandle& dir, FolderHandle& out)
{
    const int err = Fails(FsCall::Opendir);
    return err != 0 ? CauseOfErrno(err) : Next().openParentFolder(dir, out);
}

FsCause PlayLookAtEntry(const FolderHandle& dir, const std::string& name, EntryInfo& out)
{
    const int err = Fails(FsCall::Lstat);
    return err != 0 ? CauseOfErrno(err) : Next().lookAtEntry(dir, name, out);
}

// A directory read opens the folder and reads its entries one by one.
bool ReadFails()
{
    return Fails(FsCall::Opendir) != 0 || Fails(FsCall::Readdir) != 0;
}

std::vector<DirectoryEntry> PlayReadDirectory(const std::string& dir)
{
    return ReadFails() ? std::vector<DirectoryEntry>{} : Next().readDirectory(dir);
}

std::vector<DirectoryEntry> PlayReadDirectoryAt(const FolderHandle& dir)
{
    return ReadFails() ? std::vector<DirectoryEntry>{} : Next().readDirectoryAt(dir);
}

std::optional<std::vector<DirectoryEntry>> PlayReadWholeDirectoryAt(const FolderHandle& dir)
{
    if (ReadFails())
        return std::nullopt;
    return Next().readWholeDirectoryAt(dir);
}

std::optional<bool> PlayDirectoryListsNameAt(const FolderHandle& dir, const std::string& name)
{
    if (ReadFails())
        return std::nullopt;
    return Next().directoryListsNameAt(dir, name);
}

FsCause PlayOpenFolder(const std::string& path, FolderHandle& out)
{
    const int err = Fails(FsCall::Opendir);
    return err != 0 ? CauseOfErrno(err) : Next().openFolder(path, out);
}

FsCause PlayOpenSubFolder(const FolderHandle& dir, std::string_view relative, FolderHandle& out)
{
    const int err = Fails(FsCall::Opendir);
    return err != 0 ? CauseOfErrno(err) : Next().openSubFolder(dir, relative, out);
}

FsCause PlayRenameWithoutReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                                   const std::string& to)
{
    const int err = Renameat2Refusal();
    return err != 0 ? CauseOfNoReplaceErrno(err) : Next().renameWithoutReplacing(fromDir, from, toDir, to);
}

FsCause PlayRenameReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                            const std::string& to)
{
    const int err = Fails(FsCall::Rename);
    return err != 0 ? CauseOfErrno(err) : Next().renameReplacing(fromDir, from, toDir, to);
}

FsCause PlayLinkEntry(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                      const std::string& to)
{
    if (const int err = Fails(FsCall::Link))
        return CauseOfErrno(err);
    if (g_state->kind == FsKind::NoHardLinks)
        return CauseOfErrno(EPERM);
    return Next().linkEntry(fromDir, from, toDir, to);
}

FsCause PlayRemoveEntry(const FolderHandle& dir, const std::string& name)
{
    const int err = Fails(FsCall::Unlink);
    return err != 0 ? CauseOfErrno(err) : Next().removeEntry(dir, name);
}

// The exchange is renameat2 with another flag: its faults are renameat2's, and the file
// systems that refuse the no-replace flag or lack renameat2 refuse it too.
FsCause PlayExchangeEntries(const FolderHandle& dirA, const std::string& a, const FolderHandle& dirB,
                            const std::string& b)
{
    const int err = Renameat2Refusal();
    return err != 0 ? CauseOfErrno(err) : Next().exchangeEntries(dirA, a, dirB, b);
}

} // namespace

FaultInjection::FaultInjection(FsKind kind)
{
    if (g_state != nullptr)
        throw std::logic_error("one FaultInjection at a time");
    g_state = new State;
    g_state->kind = kind;
    // The table in place (the platform's, or one that plays another file system) is learnt
    // by swapping; the calls made without a named system call (a folder's identity, a
    // placeholder made and removed again...) go straight on to it.
    g_state->next = UseFileSystemCalls(PlatformFileSystemCalls());
    FileSystemCalls playing = g_state->next;
    playing.reachFolder = &PlayReachFolder;
    playing.openForReading = &PlayOpenForReading;
    playing.openChildFolder = &PlayOpenChildFolder;
    playing.openParentFolder = &PlayOpenParentFolder;
    playing.lookAtEntry = &PlayLookAtEntry;
    playing.readDirectory = &PlayReadDirectory;
    playing.readDirectoryAt = &PlayReadDirectoryAt;
    playing.readWholeDirectoryAt = &PlayReadWholeDirectoryAt;
    playing.directoryListsNameAt = &PlayDirectoryListsNameAt;
    playing.openFolder = &PlayOpenFolder;
    playing.openSubFolder = &PlayOpenSubFolder;
    playing.renameWithoutReplacing = &PlayRenameWithoutReplacing;
    playing.renameReplacing = &PlayRenameReplacing;
    playing.linkEntry = &PlayLinkEntry;
    playing.removeEntry = &PlayRemoveEntry;
    playing.exchangeEntries = &PlayExchangeEntries;
    UseFileSystemCalls(playing);
    g_state->seam.emplace();
}

FaultInjection::~FaultInjection()
{
    g_state->seam.reset();
    UseFileSystemCalls(g_state->next);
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

int FaultInjection::Fired() const
{
    return g_state->fired + g_state->seam->Fired();
}

SeamFaults& FaultInjection::Seam()
{
    return *g_state->seam;
}
