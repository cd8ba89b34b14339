#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <utility>

using Inode = std::pair<dev_t, ino_t>;

// One file below a folder: what it holds (a link: where it points) and every name it has
// there, relative to the folder.
struct SnapshotFile {
    bool isLink = false;
    std::string data;
    std::set<std::string> paths;
    bool operator==(const SnapshotFile&) const = default;
};

// Every file and link below a folder, by inode, links not followed: what "nothing lost"
// compares. Folders are not listed.
using TreeSnapshot = std::map<Inode, SnapshotFile>;

TreeSnapshot TakeSnapshot(const std::string& folder);

// What each file holds, with how many names it has: two snapshots that agree here lost
// nothing and made no second name, whatever the names became.
std::multiset<std::pair<std::string, std::size_t>> Holdings(const TreeSnapshot& snapshot);

// The name with its ASCII letters in lower case: FAT's idea of one name in any case.
std::string Lowered(std::string name);

// Whether path lies on a FAT disk a case mounted, which ignores letter case and keeps no
// inode numbers (many files show 0).
bool OnFatDisk(const std::string& path);

// The lstat identity of path, if it exists; on a FAT disk, which keeps no inode numbers,
// a file's is what it holds.
bool IdentityOf(const std::string& path, Inode& inode);

// The stat identity of a folder's path (links followed; "" is the current folder).
bool FolderIdentityOf(const std::string& folder, Inode& inode);

// A directory entry: the identity of the folder that holds it, and its name there.
using Entry = std::pair<Inode, std::string>;
// The entry a path reaches: its folder's identity and its last component (as the folder
// spells it, on a disk that ignores letter case).
std::optional<Entry> EntryOf(const std::string& path);
