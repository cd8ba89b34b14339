#pragma once
#include "SeamFaults.h"
#include <array>
#include <optional>
#include <span>
#include <string_view>

// The system calls that the POSIX side makes for the walk and the rename, failed by the
// name a script gives them, and the file systems they meet: played at the seam alone, so
// that the layers above it meet exactly what the POSIX side would make of such a call.
// Each call of the seam that the POSIX side makes with a system call of that name takes
// the call's faults, and fails with the cause that side gives the error there
// (ErrnoCause.h). Neither the walk nor the rename looks at an entry through its links
// ("stat"), so a fault of that name waits unused.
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

// Puts calls that play the faults and the file system into the seam's table for its
// lifetime, with the seam's own faults (SeamFaults) over them; at most one lives at a
// time. Faults wait per system call: each makes one later seam call that makes such a
// system call fail with the cause of its errno, without touching the disk. A seam call
// counts once however many system calls of the name it makes (reaching a folder looks at
// each component): SKIP counts seam calls, and a directory read that a "readdir" fault
// fails gives nothing. Rename faults are the seam's (SeamFaults::FailNextRename).
class FaultInjection {
public:
    explicit FaultInjection(FsKind kind = FsKind::Native);
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;

    void SetKind(FsKind kind);
    // The seam call that makes a system call of this kind, after `skip` more of them, fails
    // with the cause the POSIX side gives err there.
    void Inject(FsCall call, int err, int skip = 0);
    int Pending() const; // call faults not yet fired
    // The next rename operation (the checked rename, or an exchange of two names) fails
    // with the cause err stands for, without touching the disk: its first call through the
    // seam fails (SeamFaults::FailNextRename), and the operation ends with that call's cause
    // (a core test holds it to that for every named error). Scripts queue it just before a
    // Rename or Restore, so the next such call is always an operation's first. The call it
    // fails goes no further: the call faults do not see it.
    void FailNextRename(int err);
    int PendingRenameFaults() const;
    void ClearPending(); // both kinds, and the seam's
    int Fired() const;   // injected faults that have failed a call, the seam's too
    // The seam's faults, put over these.
    SeamFaults& Seam();
};
