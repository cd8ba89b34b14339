/*
 * Reaches folders by path and holds them as descriptors, stepping with openat from the folder
 * reached so far. ReachFolder follows links itself, to learn the real path and to check that each
 * folder opened is the one it looked at; OpenFolderByPath leaves links to the kernel, and
 * OpenSubFolderAt refuses them. These give O_PATH handles, which cannot be listed until
 * OpenForReading opens the folder again. Helpers that return int give 0 or an errno value, and
 * results reach the caller's out parameter only once the whole path has succeeded.
 */
#include "core/fs/FolderHandle.h"
#include "core/fs/FileSystem.h"
#include "core/fs/posix/ErrnoCause.h"
#include "core/fs/posix/FolderPaths.h"
#include "core/fs/posix/FuseFat.h"
#include "core/fs/posix/NativeFolder.h"
#include "core/fs/posix/PosixFileSystem.h"
#include "core/fs/posix/StatInfo.h"
#include "core/text/PathText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <vector>

namespace {

// O_PATH needs no read permission on the folder itself, so a folder that may be passed through but
// not listed can still be reached.
constexpr int kLookupFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
constexpr int kMaxLinks = 40; // as the kernel's own limit on links in one lookup

// The components of path in reverse order, so the next one is at the back.
std::vector<std::string> ComponentsBackwards(std::string_view path)
{
    std::vector<std::string> parts;
    for (const std::string_view part : PathComponents(path))
        parts.emplace_back(part);
    std::reverse(parts.begin(), parts.end());
    return parts;
}

int ReadLink(int dir, const char* name, std::size_t sizeHint, std::string& target)
{
    // readlinkat cuts a long target short without an error, so only a result smaller than the
    // buffer is known to be whole. A reported size of 10 gives 11 bytes: 10 read is complete, 11
    // read means the link grew, and the next try has 22. Some file systems, such as /proc, report
    // size 0, hence the 256.
    std::size_t size = sizeHint > 0 ? sizeHint + 1 : 256;
    for (;;) {
        target.resize(size);
        const ssize_t n = readlinkat(dir, name, target.data(), size);
        if (n < 0)
            return errno;
        if (static_cast<std::size_t>(n) < size) {
            target.resize(static_cast<std::size_t>(n));
            return 0;
        }
        size *= 2;
    }
}

// The current folder's real path: the kernel knows it; beyond a page it gives up.
int CurrentFolderPath(std::vector<std::string>& realParts)
{
    std::vector<char> buffer(PATH_MAX);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        // Only ERANGE means the buffer is too small; other errors, such as ENOENT for a removed
        // current folder, would not go away with a larger one.
        if (errno != ERANGE)
            return errno;
        buffer.resize(buffer.size() * 2);
    }
    std::vector<std::string> parts = ComponentsBackwards(buffer.data());
    realParts.assign(parts.rbegin(), parts.rend());
    return 0;
}

// The result begins and ends with a separator: no parts give the root alone, and "usr", "lib" give
// "/usr/lib/".
std::string JoinFolder(const std::vector<std::string>& realParts)
{
    std::string path(1, kPathSeparator);
    for (const std::string& part : realParts) {
        path += part;
        path += kPathSeparator;
    }
    return path;
}

// Moves at to the folder name leads to from it; errno is kept when the open fails.
int Step(FolderHandle& at, const char* name, int flags)
{
    const int fd = openat(NativeFolder::Of(at), name, flags);
    if (fd < 0)
        return errno;
    // Replaced only after the open, which needs the old folder as its base; on failure at still
    // holds that folder.
    NativeFolder::Reset(at, fd);
    return 0;
}

} // namespace

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept
{
    // On self-assignment, reset() would close the folder and leave the handle with none.
    if (this != &other) {
        reset();
        m_native = other.m_native;
        // Without this both destructors would close the same number, which by then may belong to
        // another open file.
        other.m_native = -1;
    }
    return *this;
}

void FolderHandle::reset()
{
    // Descriptor 0 is valid, so the test is for negative values and not for zero.
    if (m_native >= 0)
        close(m_native);
    m_native = -1;
}

namespace {

int ReachFolderErrno(const std::string& path, ReachedFolder& out)
{
    std::vector<std::string> realParts;
    const bool absolute = IsAbsolutePath(path);
    if (!absolute) {
        // A relative path starts with the current folder's components, so realPath comes out
        // absolute in either case.
        if (const int err = CurrentFolderPath(realParts))
            return err;
    }
    FolderHandle at = NativeFolder::Adopt(openat(AT_FDCWD, absolute ? "/" : ".", kLookupFlags));
    if (!at.valid())
        return FailedStepErrno(errno);
    std::vector<std::string> pending = ComponentsBackwards(path);
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part == ".")
            continue;
        if (part == "..") {
            // Goes up from the folder really reached, as the kernel does: if "a/l" links to
            // "/x/y", then "a/l/.." is "/x", not "a". At the root ".." stays put, and realParts is
            // already empty.
            if (const int err = Step(at, "..", kLookupFlags))
                return FailedStepErrno(err);
            if (!realParts.empty())
                realParts.pop_back();
            continue;
        }
        struct stat st {};
        // No earlier look vouches for this name, so ENOENT keeps its plain meaning here and does
        // not go through FailedStepErrno.
        if (fstatat(NativeFolder::Of(at), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno;
        if (S_ISLNK(st.st_mode)) {
            // The count runs over the whole path, so links that lead to each other end too: 40 are
            // followed and the 41st gives ELOOP.
            if (++links > kMaxLinks)
                return ELOOP;
            std::string target;
            if (const int err =
                    ReadLink(NativeFolder::Of(at), part.c_str(), static_cast<std::size_t>(st.st_size), target))
                return err;
            if (target.empty())
                return ENOENT;
            // A relative target goes on from at, the folder holding the link, with realParts kept.
            // With "c" pending and the target "../b", pending becomes "c", "b", "..", and ".." is
            // taken next.
            if (IsAbsolutePath(target)) {
                if (const int err = Step(at, "/", kLookupFlags))
                    return FailedStepErrno(err);
                realParts.clear();
            }
            // The target's components come before the rest of the path.
            for (std::string& next : ComponentsBackwards(target))
                pending.push_back(std::move(next));
            continue;
        }
        if (!S_ISDIR(st.st_mode))
            return ENOTDIR;
        // If a link took the folder's place after the look, O_NOFOLLOW with O_DIRECTORY makes this
        // open fail, and the failure is reported as a change.
        FolderHandle next = NativeFolder::Adopt(openat(NativeFolder::Of(at), part.c_str(), kLookupFlags | O_NOFOLLOW));
        if (!next.valid())
            return FailedStepErrno(errno);
        struct stat opened {};
        if (fstat(NativeFolder::Of(next), &opened) != 0)
            return errno;
        // Swapped between the look and the open: the path leads nowhere steady.
        if (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
            return EAGAIN;
        at = std::move(next);
        realParts.push_back(part);
    }
    struct stat st {};
    if (fstat(NativeFolder::Of(at), &st) != 0)
        return errno;
    // The swap check above compares the numbers just as the system gave them; this step applies
    // only to the identity handed out.
    NumberFuseFatRootFolder(NativeFolder::Of(at), st);
    out.identity = IdentityOf(st);
    out.handle = std::move(at);
    out.realPath = JoinFolder(realParts);
    return 0;
}

} // namespace

FsCause posix::ReachFolder(const std::string& path, ReachedFolder& out)
{
    return CauseOfErrno(ReachFolderErrno(path, out));
}

int OpenFolderByPath(const std::string& path, FolderHandle& out)
{
    // PATH_MAX counts the terminating null, so a path of exactly that length is already too long
    // for one call and is walked in steps. An empty path means the current folder, which openat
    // would refuse as "".
    if (path.size() < PATH_MAX) {
        const int fd = openat(AT_FDCWD, path.empty() ? "." : path.c_str(), kLookupFlags);
        if (fd < 0)
            return errno;
        NativeFolder::Reset(out, fd);
        return 0;
    }
    const bool absolute = IsAbsolutePath(path);
    FolderHandle at = NativeFolder::Adopt(openat(AT_FDCWD, absolute ? "/" : ".", kLookupFlags));
    if (!at.valid())
        return errno;
    std::vector<std::string> parts = ComponentsBackwards(path);
    while (!parts.empty()) {
        // Without O_NOFOLLOW the kernel resolves a link met at this step, so a long path follows
        // links as a short one does.
        if (const int err = Step(at, parts.back().c_str(), kLookupFlags))
            return err;
        parts.pop_back();
    }
    out = std::move(at);
    return 0;
}

int OpenSubFolderAt(int dir, std::string_view relative, FolderHandle& out)
{
    // Opens a descriptor of its own, because at closes what it holds and dir stays the caller's.
    // An empty relative therefore yields the starting folder itself.
    FolderHandle at = NativeFolder::Adopt(openat(dir, ".", kLookupFlags));
    if (!at.valid())
        return errno;
    std::vector<std::string> parts = ComponentsBackwards(relative);
    while (!parts.empty()) {
        if (parts.back() != ".") {
            if (const int err = Step(at, parts.back().c_str(), kLookupFlags | O_NOFOLLOW))
                return err;
        }
        parts.pop_back();
    }
    out = std::move(at);
    return 0;
}

FsCause posix::OpenForReading(const FolderHandle& dir, FolderHandle& out)
{
    // Opening "." from the handle gives the same folder even if it was renamed since. Read
    // permission is checked only now, so this can fail with AccessDenied on a folder that was
    // reached without trouble.
    const int fd = openat(NativeFolder::Of(dir), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return CauseOfErrno(errno);
    NativeFolder::Reset(out, fd);
    return FsCause::None;
}

bool posix::HasUnstableFileNumbers(const FolderHandle& dir)
{
    constexpr long kVfat = 0x4d44;       // MSDOS_SUPER_MAGIC
    constexpr long kExfat = 0x2011BAB0L; // EXFAT_SUPER_MAGIC
    struct statfs fs {};
    // These file systems store no inode numbers, so Linux makes them up and a file's number can
    // change. A failed fstatfs answers false, as does a FAT volume mounted through FUSE, which
    // reports FUSE's own type.
    return fstatfs(NativeFolder::Of(dir), &fs) == 0 && (fs.f_type == kVfat || fs.f_type == kExfat);
}
