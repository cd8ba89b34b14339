#pragma once
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

enum class EntryKind { Unknown, File, Directory };

struct DirectoryEntry {
    std::string name;
    EntryKind kind; // from the directory read; Unknown for links and where the file system does not say
};

// Returns every entry of the directory but "." and "..", in the order the directory read
// gives them; empty when the directory cannot be opened, and the entries read so far when
// the read breaks off. The whole directory is read and closed before returning, so a deep
// walk holds no descriptors open.
std::vector<DirectoryEntry> ReadDirectory(const std::string& dir);

// Whether the directory holds an entry spelt exactly so (byte for byte, whatever the
// file system folds); nothing when the directory cannot be read to its end.
std::optional<bool> DirectoryListsName(const std::string& dir, const std::string& name);

// Identity of a folder, so a walk can tell when links lead it back to one it has seen.
struct FolderIdentity {
    dev_t dev;
    ino_t ino;
    bool operator==(const FolderIdentity&) const = default;
};

// True when path (following links) is a directory; fills its identity. Otherwise errno
// says why: ENOTDIR for something that is not a directory.
bool StatDirectory(const std::string& path, FolderIdentity& id);

// True when path itself (not following a link) is a directory.
bool IsFolderEntry(const std::string& path);
