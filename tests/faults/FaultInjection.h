#pragma once
#include <array>
#include <optional>
#include <span>
#include <string_view>

// Every file-system call that the directory walk and the rename make, by the name a
// script gives it.
enum class FsCall { Renameat2, Rename, Link, Unlink, Lstat, Opendir, Readdir, Stat };
constexpr std::size_t kFsCallCount = 8;

const char* FsCallName(FsCall call);
std::optional<FsCall> FsCallNamed(std::string_view name);

// The errors a script can name: every one the rename's error texts tell apart, and more.
std::optional<int> ErrnoNamed(std::string_view name);
const char* ErrnoName(int err); // "" for an error without a name here
std::span<const int> NamedErrnos();

// The file systems the rename must cope with, played on the one the tests run on.
enum class FsKind {
    Native,
    NoReplaceFlagRefused, // renameat2 answers EINVAL to RENAME_NOREPLACE, as some FUSE file systems do
    NoHardLinks,          // no renameat2 and link answers EPERM, as vfat does
};

const char* FsKindName(FsKind kind);
std::optional<FsKind> FsKindNamed(std::string_view name);

// Puts playing calls into the seams (the walk's, the rename's and the exchange's) for its lifetime; at
// most one lives at a time. Faults wait per call: each makes one later call of its kind
// fail with its errno, without touching the disk. Rename faults wait in front of them.
class FaultInjection {
public:
    explicit FaultInjection(FsKind kind = FsKind::Native);
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;

    void SetKind(FsKind kind);
    // The call of this kind that comes after `skip` more of them fails with err.
    void Inject(FsCall call, int err, int skip = 0);
    int Pending() const; // call faults not yet fired
    // The next rename operation (RenameNoReplace) fails with err without touching the disk:
    // its first call through the rename seam fails, and the operation ends with that call's
    // error because that first call is the look at its source (a core test holds it to
    // that for every named error). Nothing else calls through that seam, and an operation
    // runs whole before the next fault is queued, so the next call there is always an
    // operation's first. The call it fails goes no further: neither the call faults nor
    // Calls see it. An exchange of two names (ExchangeNames) is a rename operation too:
    // its one call, which counts as renameat2, is the one that fails.
    void FailNextRename(int err);
    int PendingRenameFaults() const;
    void ClearPending(); // both kinds
    // How many calls of this kind were made, failed or not, since the last ResetCounts.
    int Calls(FsCall call) const;
    int Fired() const; // injected faults that have failed a call
    void ResetCounts();
};
