#pragma once
#include "SeamFaults.h"
#include <array>
#include <optional>
#include <span>
#include <string_view>

// The POSIX side's own fault injection: every system call that the directory walk and the
// rename make, by the name a script gives it. Tests of the layers above the seam fail its
// calls with a cause instead (SeamFaults.h).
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

// Puts playing calls into the POSIX side's system call tables (the walk's, the rename's and
// the exchange's) for its lifetime, and seam faults over the seam; at most one lives at a
// time. Faults wait per call: each makes one later call of its kind fail with its errno,
// without touching the disk. Rename faults are the seam's (SeamFaults::FailNextRename).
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
    // The next rename operation (the checked rename, or an exchange of two names) fails
    // with the cause err stands for, without touching the disk: its first call through the
    // seam fails (SeamFaults::FailNextRename), and the operation ends with that call's cause
    // (a core test holds it to that for every named error). Scripts queue it just before a
    // Rename or Restore, so the next such call is always an operation's first. The call it
    // fails goes no further: neither the call faults nor Calls see it.
    void FailNextRename(int err);
    int PendingRenameFaults() const;
    void ClearPending(); // both kinds, and the seam's
    // How many calls of this kind were made, failed or not, since the last ResetCounts.
    int Calls(FsCall call) const;
    int Fired() const; // injected faults that have failed a call, the seam's too
    void ResetCounts();
    // The seam's faults, put over the seam with these.
    SeamFaults& Seam();
};
