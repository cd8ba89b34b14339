#pragma once
#include "core/fs/FileIdentity.h"
#include "core/fs/FsCause.h"
#include <string>
#include <string_view>
#include <sys/stat.h>

// Folders reached and held by descriptor, so that what a path named when it was looked at
// is what later calls act on, whatever is renamed or re-pointed in between. POSIX only.

// An open descriptor of a folder, closed when the handle goes.
class FolderHandle {
public:
    FolderHandle() = default;
    explicit FolderHandle(int fd) : m_fd(fd) {}
    ~FolderHandle() { reset(); }
    FolderHandle(FolderHandle&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    int fd() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd = -1);

private:
    int m_fd = -1;
};

using OpenAtCall = int (*)(int dir, const char* path, int flags);
using StatAtCall = int (*)(int dir, const char* path, struct stat* st, int flags);

// A folder reached from a path: its handle (opened for lookups only), its real path from
// "/" ending with "/", and its identity.
struct ReachedFolder {
    FolderHandle handle;
    std::string realPath;
    FileIdentity identity;
};

// Reaches the folder that path names, following links as the kernel would, but one
// component at a time from "/" (a relative path from the current folder's real path) with
// openat() and readlinkat(), so the real path is known without realpath() and at any
// length. NotFound or NotAFolder when there is no such folder.
FsCause ReachFolder(const std::string& path, ReachedFolder& out, OpenAtCall openAt, StatAtCall statAt);

// Opens the folder at path for lookups, following links: in one call while the path is
// shorter than PATH_MAX, else one component at a time. The caller checks that it is the
// folder it meant. Returns 0 or an errno value.
int OpenFolderByPath(const std::string& path, FolderHandle& out, OpenAtCall openAt);

// Opens the folder that relative leads to from dir, one component at a time without
// following any link ("" and "." stay in dir, ".." goes up). Returns 0 or an errno value.
int OpenSubFolder(int dir, std::string_view relative, FolderHandle& out, OpenAtCall openAt);

// Opens for reading the folder that handle holds (which may be open for lookups only).
int OpenForReading(int dir, FolderHandle& out, OpenAtCall openAt);

// Whether the folder's file system numbers inodes only while they are cached (vfat,
// exfat), so that an inode number does not identify a file for long.
bool HasUnstableInodes(int dir);
