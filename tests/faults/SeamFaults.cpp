/*
 * Puts a table of Play functions over the file-system table in use, so that queued faults can make
 * chosen calls fail. Each Play function that can fail first asks Fails or RenameFails for a cause;
 * None sends the call on to the saved table, and any other cause is the answer, or an empty result
 * for the directory reads. The queues, counters and saved table live in one State behind g_state,
 * which exists from the constructor to the destructor. The table has to be put back before that
 * State is deleted.
 */
#include "SeamFaults.h"
#include "core/fs/FileSystemCalls.h"

#include <array>
#include <deque>
#include <stdexcept>

namespace {

// The order must match SeamCall, since the enumerator's value is the index here and in State's
// arrays. "read-directory" stands for four functions of the table.
constexpr std::array<const char*, kSeamCallCount> kCallNames = {
    "reach-folder",       "open-for-reading", "open-child-folder", "open-parent-folder", "look-at-entry",
    "identity-of-folder", "read-directory",   "open-folder",       "open-sub-folder",    "rename-without-replacing",
    "rename-replacing",   "link-entry",       "remove-entry",      "create-placeholder", "exchange-entries"};

struct NamedCause {
    const char* name;
    FsCause cause;
};
// FsCause::None has no row: FsCauseName falls back to "none" for it, while FsCauseNamed("none")
// gives nullopt.
constexpr NamedCause kCauses[] = {
    {"not-found", FsCause::NotFound},
    {"not-a-folder", FsCause::NotAFolder},
    {"name-too-long", FsCause::NameTooLong},
    {"access-denied", FsCause::AccessDenied},
    {"not-permitted", FsCause::NotPermitted},
    {"read-only", FsCause::ReadOnly},
    {"busy", FsCause::Busy},
    {"invalid-name", FsCause::InvalidName},
    {"exists", FsCause::Exists},
    {"is-folder", FsCause::IsFolder},
    {"folder-not-empty", FsCause::FolderNotEmpty},
    {"changed", FsCause::Changed},
    {"unsupported", FsCause::Unsupported},
    {"too-many-links", FsCause::TooManyLinks},
    {"cross-device", FsCause::CrossDevice},
    {"no-space", FsCause::NoSpace},
    {"loop", FsCause::Loop},
    {"too-many-open", FsCause::TooManyOpen},
    {"no-memory", FsCause::NoMemory},
    {"io-error", FsCause::IoError},
    {"other", FsCause::Other},
};

// skip is how many calls still pass once this fault has reached the front of its queue; it is
// counted down in place.
struct Fault {
    FsCause cause;
    int skip;
};

struct State {
    std::array<std::deque<Fault>, kSeamCallCount> faults;
    // One queue for all kinds of call, because whichever call of the rename comes first has to
    // take the fault.
    std::deque<FsCause> renameFaults;
    std::array<int, kSeamCallCount> calls{};
    int fired = 0;
    FileSystemCalls next{}; // the table the faults were put over
};

// The table holds plain functions with no object to carry, so they reach the queues through this
// pointer. Null means that no SeamFaults is alive.
State* g_state = nullptr;

// Counts the call; the cause of the injected fault that fails it, or None.
FsCause Fails(SeamCall call)
{
    const auto i = static_cast<std::size_t>(call);
    ++g_state->calls[i];
    std::deque<Fault>& waiting = g_state->faults[i];
    if (waiting.empty())
        return FsCause::None;
    // Only the front fault counts down, so skips add up along the queue. After Fail(c, A, 1) and
    // Fail(c, B, 1), the first call passes, the second fails with A, the third passes and the
    // fourth fails with B.
    if (waiting.front().skip > 0) {
        --waiting.front().skip;
        return FsCause::None;
    }
    // Copied before the pop, which destroys the fault it is read from.
    const FsCause cause = waiting.front().cause;
    waiting.pop_front();
    ++g_state->fired;
    return cause;
}

// For the calls a rename makes: a rename fault takes the call before the call faults,
// and a call it fails is not counted.
FsCause RenameFails(SeamCall call)
{
    std::deque<FsCause>& waiting = g_state->renameFaults;
    // Only without a rename fault does the call reach Fails. With a rename fault and a LookAtEntry
    // fault of skip 1 both waiting, the first look takes the rename fault; the other fault still
    // has skip 1 and the call count stays 0.
    if (waiting.empty())
        return Fails(call);
    const FsCause cause = waiting.front();
    waiting.pop_front();
    ++g_state->fired;
    return cause;
}

FileSystemCalls& Next()
{
    return g_state->next;
}

FsCause PlayReachFolder(const std::string& path, ReachedFolder& out)
{
    const FsCause cause = Fails(SeamCall::ReachFolder);
    // On a fault the next table is not called and out stays as the caller passed it. The other
    // functions that return a cause work the same way.
    return cause != FsCause::None ? cause : Next().reachFolder(path, out);
}

FsCause PlayOpenForReading(const FolderHandle& dir, FolderHandle& out)
{
    const FsCause cause = Fails(SeamCall::OpenForReading);
    return cause != FsCause::None ? cause : Next().openForReading(dir, out);
}

FsCause PlayOpenChildFolder(const FolderHandle& dir, const std::string& name, FolderHandle& out)
{
    const FsCause cause = Fails(SeamCall::OpenChildFolder);
    return cause != FsCause::None ? cause : Next().openChildFolder(dir, name, out);
}

FsCause PlayOpenParentFolder(const FolderHandle& dir, FolderHandle& out)
{
    const FsCause cause = Fails(SeamCall::OpenParentFolder);
    return cause != FsCause::None ? cause : Next().openParentFolder(dir, out);
}

FsCause PlayLookAtEntry(const FolderHandle& dir, const std::string& name, EntryInfo& out)
{
    const FsCause cause = RenameFails(SeamCall::LookAtEntry);
    return cause != FsCause::None ? cause : Next().lookAtEntry(dir, name, out);
}

FsCause PlayIdentityOfFolder(const FolderHandle& dir, FileIdentity& out)
{
    const FsCause cause = Fails(SeamCall::IdentityOfFolder);
    return cause != FsCause::None ? cause : Next().identityOfFolder(dir, out);
}

std::vector<DirectoryEntry> PlayReadDirectory(const std::string& dir)
{
    // This result has no room for a cause, so the injected one is dropped and the caller sees the
    // same as for an empty folder.
    if (Fails(SeamCall::ReadDirectory) != FsCause::None)
        return {};
    return Next().readDirectory(dir);
}

std::vector<DirectoryEntry> PlayReadDirectoryAt(const FolderHandle& dir)
{
    if (Fails(SeamCall::ReadDirectory) != FsCause::None)
        return {};
    return Next().readDirectoryAt(dir);
}

std::optional<std::vector<DirectoryEntry>> PlayReadWholeDirectoryAt(const FolderHandle& dir)
{
    // Here nullopt keeps a failed read apart from an empty folder, which is an empty vector. Which
    // cause was queued makes no difference.
    if (Fails(SeamCall::ReadDirectory) != FsCause::None)
        return std::nullopt;
    return Next().readWholeDirectoryAt(dir);
}

std::optional<bool> PlayDirectoryListsNameAt(const FolderHandle& dir, const std::string& name)
{
    // nullopt says that the folder could not be read; false would claim that the name is not
    // there.
    if (Fails(SeamCall::ReadDirectory) != FsCause::None)
        return std::nullopt;
    return Next().directoryListsNameAt(dir, name);
}

FsCause PlayOpenFolder(const std::string& path, FolderHandle& out)
{
    const FsCause cause = RenameFails(SeamCall::OpenFolder);
    return cause != FsCause::None ? cause : Next().openFolder(path, out);
}

FsCause PlayOpenSubFolder(const FolderHandle& dir, std::string_view relative, FolderHandle& out)
{
    const FsCause cause = RenameFails(SeamCall::OpenSubFolder);
    return cause != FsCause::None ? cause : Next().openSubFolder(dir, relative, out);
}

FsCause PlayRenameWithoutReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                                   const std::string& to)
{
    const FsCause cause = RenameFails(SeamCall::RenameWithoutReplacing);
    return cause != FsCause::None ? cause : Next().renameWithoutReplacing(fromDir, from, toDir, to);
}

FsCause PlayRenameReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                            const std::string& to)
{
    const FsCause cause = RenameFails(SeamCall::RenameReplacing);
    return cause != FsCause::None ? cause : Next().renameReplacing(fromDir, from, toDir, to);
}

FsCause PlayLinkEntry(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                      const std::string& to)
{
    const FsCause cause = RenameFails(SeamCall::LinkEntry);
    return cause != FsCause::None ? cause : Next().linkEntry(fromDir, from, toDir, to);
}

FsCause PlayRemoveEntry(const FolderHandle& dir, const std::string& name)
{
    const FsCause cause = RenameFails(SeamCall::RemoveEntry);
    return cause != FsCause::None ? cause : Next().removeEntry(dir, name);
}

FsCause PlayCreatePlaceholder(const FolderHandle& dir, const std::string& name)
{
    // Asks Fails, not RenameFails, so a placeholder made before a rename leaves a waiting rename
    // fault in its queue.
    const FsCause cause = Fails(SeamCall::CreatePlaceholder);
    return cause != FsCause::None ? cause : Next().createPlaceholder(dir, name);
}

FsCause PlayExchangeEntries(const FolderHandle& dirA, const std::string& a, const FolderHandle& dirB,
                            const std::string& b)
{
    const FsCause cause = RenameFails(SeamCall::ExchangeEntries);
    return cause != FsCause::None ? cause : Next().exchangeEntries(dirA, a, dirB, b);
}

// Calls that cannot fail here go straight on.
bool PlayHasUnstableFileNumbers(const FolderHandle& dir)
{
    // SeamCall has no value for this function or the three after it, so they are neither counted
    // nor failed.
    return Next().hasUnstableFileNumbers(dir);
}

std::size_t PlayLongestNameIn(const std::string& folder)
{
    return Next().longestNameIn(folder);
}

FsCause PlayRemovePlaceholder(const FolderHandle& dir, const std::string& name)
{
    return Next().removePlaceholder(dir, name);
}

std::string PlayProcessTag()
{
    return Next().processTag();
}

} // namespace

const char* SeamCallName(SeamCall call)
{
    return kCallNames[static_cast<std::size_t>(call)];
}

std::optional<SeamCall> SeamCallNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kCallNames.size(); ++i) {
        if (name == kCallNames[i])
            return static_cast<SeamCall>(i);
    }
    return std::nullopt;
}

const char* FsCauseName(FsCause cause)
{
    for (const NamedCause& named : kCauses) {
        if (named.cause == cause)
            return named.name;
    }
    return "none";
}

std::optional<FsCause> FsCauseNamed(std::string_view name)
{
    for (const NamedCause& named : kCauses) {
        if (name == named.name)
            return named.cause;
    }
    return std::nullopt;
}

SeamFaults::SeamFaults()
{
    // Checked before anything is changed: a throwing constructor runs no destructor, so the living
    // object keeps its State and its table.
    if (g_state != nullptr)
        throw std::logic_error("one SeamFaults at a time");
    g_state = new State;
    // The entries are matched to the members by position, so they must keep the order of
    // FileSystemCalls. Several share a signature, such as PlayRenameWithoutReplacing,
    // PlayRenameReplacing and PlayLinkEntry, and the compiler would not notice if they were
    // swapped.
    const FileSystemCalls playing = {
        &PlayReachFolder,     &PlayOpenForReading,   &PlayOpenChildFolder,        &PlayOpenParentFolder,
        &PlayLookAtEntry,     &PlayIdentityOfFolder, &PlayHasUnstableFileNumbers, &PlayLongestNameIn,
        &PlayReadDirectory,   &PlayReadDirectoryAt,  &PlayReadWholeDirectoryAt,   &PlayDirectoryListsNameAt,
        &PlayOpenFolder,      &PlayOpenSubFolder,    &PlayRenameWithoutReplacing, &PlayRenameReplacing,
        &PlayLinkEntry,       &PlayRemoveEntry,      &PlayCreatePlaceholder,      &PlayRemovePlaceholder,
        &PlayExchangeEntries, &PlayProcessTag,
    };
    // The exchange hands back the table that was in place, which becomes both the target of calls
    // that pass and what the destructor restores.
    g_state->next = UseFileSystemCalls(playing);
}

SeamFaults::~SeamFaults()
{
    // Restored first, because the Play functions read g_state and must no longer be reachable when
    // it goes away.
    UseFileSystemCalls(g_state->next);
    delete g_state;
    g_state = nullptr;
}

void SeamFaults::Fail(SeamCall call, FsCause cause, int skip)
{
    // Faults of one kind fire in the order they were added; those of different kinds do not affect
    // each other.
    g_state->faults[static_cast<std::size_t>(call)].push_back({cause, skip});
}

int SeamFaults::Pending() const
{
    // Includes faults that are still counting down their skip. Rename faults are counted apart, in
    // PendingRenameFaults.
    int n = 0;
    for (const auto& waiting : g_state->faults)
        n += static_cast<int>(waiting.size());
    return n;
}

void SeamFaults::FailNextRename(FsCause cause)
{
    g_state->renameFaults.push_back(cause);
}

int SeamFaults::PendingRenameFaults() const
{
    return static_cast<int>(g_state->renameFaults.size());
}

void SeamFaults::ClearPending()
{
    // Only the queues are emptied; the call counts and the fired count stay for the test to read.
    for (auto& waiting : g_state->faults)
        waiting.clear();
    g_state->renameFaults.clear();
}

int SeamFaults::Calls(SeamCall call) const
{
    // For ReadDirectory this is the sum over the four reading functions.
    return g_state->calls[static_cast<std::size_t>(call)];
}

int SeamFaults::Fired() const
{
    // Counts both call faults and rename faults.
    return g_state->fired;
}

void SeamFaults::ResetCounts()
{
    // Waiting faults and what is left of their skips are kept, so a test can set up faults first
    // and start counting later.
    g_state->calls.fill(0);
    g_state->fired = 0;
}
