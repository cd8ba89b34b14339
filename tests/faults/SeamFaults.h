#pragma once
#include "core/fs/FsCause.h"
#include <optional>
#include <string_view>

// The calls of the core's file-system seam that a test can fail, by the name a script
// gives them. The directory reads (whole, by path or by handle, and the look for one
// name) are one call: a failed read gives nothing.
enum class SeamCall {
    ReachFolder,
    OpenForReading,
    OpenChildFolder,
    OpenParentFolder,
    LookAtEntry,
    IdentityOfFolder,
    ReadDirectory,
    OpenFolder,
    OpenSubFolder,
    RenameWithoutReplacing,
    RenameReplacing,
    LinkEntry,
    RemoveEntry,
    CreatePlaceholder,
    ExchangeEntries,
};
constexpr std::size_t kSeamCallCount = 15;

const char* SeamCallName(SeamCall call);
std::optional<SeamCall> SeamCallNamed(std::string_view name);
const char* FsCauseName(FsCause cause); // "not-found", "access-denied"...
std::optional<FsCause> FsCauseNamed(std::string_view name);

// Puts failing calls into the seam's table for its lifetime, over whatever table is in
// place (the platform's, or one that plays another file system); at most one lives at a
// time. A failed call touches nothing and answers with its cause. Platform-neutral: the
// tests of the dialog, the window and the scenarios fail the file system here.
class SeamFaults {
public:
    SeamFaults();
    ~SeamFaults();
    SeamFaults(const SeamFaults&) = delete;
    SeamFaults& operator=(const SeamFaults&) = delete;

    // The call of this kind that comes after `skip` more of them fails with cause.
    void Fail(SeamCall call, FsCause cause, int skip = 0);
    int Pending() const; // call faults not yet fired
    // The next rename operation (the checked rename, or the exchange of two names) fails
    // with cause without touching the disk: its first seam call fails, and every first
    // call of one (opening the folder, a sub-folder, the look at its entry) ends it with
    // that call's cause. Rename faults wait in front of the call faults, and only the
    // calls a rename makes take them: opening folders and sub-folders, looking at an
    // entry, renaming, linking, unlinking and exchanging.
    void FailNextRename(FsCause cause);
    int PendingRenameFaults() const;
    void ClearPending(); // both kinds
    // How many calls of this kind were made, failed or not, since the last ResetCounts.
    int Calls(SeamCall call) const;
    int Fired() const; // injected faults that have failed a call
    void ResetCounts();
};
