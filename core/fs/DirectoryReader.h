#pragma once
#include "core/fs/EntryKind.h"
#include "core/fs/FolderHandle.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DirectoryEntry {
    std::string name;
    // From the directory read: File, Directory, or Unknown for links and where the file
    // system does not say.
    EntryKind kind;
};

// Returns every entry of the directory but "." and "..", in the order the directory read
// gives them; empty when the directory cannot be opened, and the entries read so far when
// the read breaks off. The whole directory is read and closed before returning.
std::vector<DirectoryEntry> ReadDirectory(const std::string& dir);
// The same for the folder that the handle dir holds (which stays open).
std::vector<DirectoryEntry> ReadDirectoryAt(const FolderHandle& dir);
// The same, or nothing when the folder cannot be read to its end.
std::optional<std::vector<DirectoryEntry>> ReadWholeDirectoryAt(const FolderHandle& dir);

// Whether the folder that the handle dir holds has an entry spelt exactly so (byte for
// byte, whatever the file system folds); nothing when it cannot be read to its end.
std::optional<bool> DirectoryListsNameAt(const FolderHandle& dir, const std::string& name);

// Identity of a folder, so a walk can tell when links lead it back to one it has seen.
// Its volume and file number (see FileIdentity). On a file system whose file numbers do
// not last (vfat and exfat number inodes as they enter the cache) the folder is weak:
// known by its volume and its real path instead, and its file number is 0.
struct FolderIdentity {
    std::uint64_t volume;
    std::uint64_t file;
    bool weak = false;
    bool operator==(const FolderIdentity&) const = default;
};

// What a listed file was when it was listed: its file number (on its folder's volume) and
// its kind, links not followed; kind Unknown when it could not be looked at. Some file
// systems give file number 0 (FUSE's fat for empty files): then only the kind can be
// compared.
struct EntryStamp {
    std::uint64_t file = 0;
    EntryKind kind = EntryKind::Unknown;
    bool known() const { return kind != EntryKind::Unknown; }
    bool operator==(const EntryStamp&) const = default;
};
EntryStamp StampOf(const EntryInfo& entry);
// Whether entry may be the one stamped so: the same kind and, where both file numbers are
// known (not 0), the same number.
bool MayBeStamped(const EntryInfo& entry, const EntryStamp& stamp);
