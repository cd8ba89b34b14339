#pragma once
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

enum class EntryKind { Unknown, File, Directory };

struct DirectoryEntry {
    std::string name;
    EntryKind kind; // from the directory read; Unknown for links and where the file system does not say
};

// Returns every entry of the directory but "." and "..", in the order the directory read
// gives them; empty when the directory cannot be opened, and the entries read so far when
// the read breaks off. The whole directory is read and closed before returning.
std::vector<DirectoryEntry> ReadDirectory(const std::string& dir);
// The same for the folder that the descriptor dir holds (which stays open).
std::vector<DirectoryEntry> ReadDirectoryAt(int dir);
// The same, or nothing when the folder cannot be read to its end.
std::optional<std::vector<DirectoryEntry>> ReadWholeDirectoryAt(int dir);

// Whether the directory holds an entry spelt exactly so (byte for byte, whatever the
// file system folds); nothing when the directory cannot be read to its end.
std::optional<bool> DirectoryListsName(const std::string& dir, const std::string& name);
std::optional<bool> DirectoryListsNameAt(int dir, const std::string& name);

// Identity of a folder, so a walk can tell when links lead it back to one it has seen.
// On a file system whose inode numbers do not last (vfat and exfat number inodes as they
// enter the cache) the folder is weak: known by its device and its real path instead.
struct FolderIdentity {
    dev_t dev;
    ino_t ino;
    bool weak = false;
    bool operator==(const FolderIdentity&) const = default;
};

// What a listed file was when it was listed: its inode (on its folder's device) and its
// kind (the S_IFMT bits of its mode, links not followed); kind 0 when it could not be
// looked at. Some file systems give inode 0 (FUSE's fat for empty files): then only the
// kind can be compared.
struct EntryStamp {
    ino_t ino = 0;
    mode_t kind = 0;
    bool known() const { return kind != 0; }
    bool operator==(const EntryStamp&) const = default;
};
EntryStamp StampOf(const struct stat& st);
// Whether st may be the entry stamped so: the same kind and, where both inodes are
// known (not 0), the same inode.
bool MayBeStamped(const struct stat& st, const EntryStamp& stamp);

// True when path (following links) is a directory; fills its identity. Otherwise errno
// says why: ENOTDIR for something that is not a directory.
bool StatDirectory(const std::string& path, FolderIdentity& id);

// True when path itself (not following a link) is a directory.
bool IsFolderEntry(const std::string& path);
