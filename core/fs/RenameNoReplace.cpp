#include "core/fs/RenameNoReplace.h"
#include "core/NaturalOrder.h"
#include "core/PathText.h"
#include "core/fs/posix/ErrnoCause.h"
#include "core/fs/posix/FolderPaths.h"
#include "core/fs/posix/NativeFolder.h"
#include "core/fs/posix/RenameSyscalls.h"
#include "core/fs/posix/StatInfo.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

int SystemRenameNoReplace(int fromDir, const char* from, int toDir, const char* to)
{
#ifdef SYS_renameat2
    return static_cast<int>(syscall(SYS_renameat2, fromDir, from, toDir, to, RENAME_NOREPLACE));
#else
    errno = ENOSYS;
    return -1;
#endif
}

int SystemLink(int fromDir, const char* from, int toDir, const char* to)
{
    return ::linkat(fromDir, from, toDir, to, 0);
}

int SystemUnlink(int dir, const char* name)
{
    return ::unlinkat(dir, name, 0);
}

int SystemLstat(int dir, const char* name, struct stat* st)
{
    return ::fstatat(dir, name, st, AT_SYMLINK_NOFOLLOW);
}

int SystemOpenFolder(int dir, const char* path, int flags)
{
    return ::openat(dir, path, flags);
}

RenameSyscalls g_calls = SystemRenameSyscalls();

int ErrnoOf(int result)
{
    return result == 0 ? 0 : errno;
}

// One end of a rename: the folder that holds the entry, and its name there.
struct End {
    const FolderHandle* folder;
    std::string name;
    int dir() const { return NativeFolder::Of(*folder); }
};

// Reaches the folder of a name that may hold separators from dir, links not followed.
int Resolve(const FolderHandle& dir, const std::string& relative, FolderHandle& held, End& end)
{
    const std::size_t nameStart = NameStart(relative);
    if (nameStart == 0) {
        end = {&dir, relative};
        return 0;
    }
    if (const int err = OpenSubFolder(NativeFolder::Of(dir), FolderPart(relative), held, g_calls.openFolder))
        return err;
    end = {&held, relative.substr(nameStart)};
    return 0;
}

bool SameEntry(const End& a, const End& b)
{
    if (a.name != b.name)
        return false;
    if (a.folder == b.folder)
        return true;
    struct stat x {};
    struct stat y {};
    return fstat(a.dir(), &x) == 0 && fstat(b.dir(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// A name that is no entry (a folder part alone, ".", "..") cannot be renamed to or from.
bool IsEntryName(const std::string& name)
{
    return !name.empty() && name != "." && name != "..";
}

// True when `to` reaches the very directory entry of `from` under another spelling, as a
// case-insensitive file system answers for the same name in other letter case. Inode 0
// says nothing, and names that do not fold equal are two entries whatever the inodes say.
bool NamesSourceItself(const End& from, const End& to)
{
    if (!FoldsEqual(from.name, to.name))
        return false;
    struct stat a {};
    struct stat b {};
    if (g_calls.lstat(from.dir(), from.name.c_str(), &a) != 0 || g_calls.lstat(to.dir(), to.name.c_str(), &b) != 0)
        return false;
    if (a.st_dev != b.st_dev || a.st_ino != b.st_ino || a.st_ino == 0)
        return false;
    // With one link both names reach the one entry. With more, `to` may be another hard
    // link, a separate name that must not be replaced; it is the source's own entry only
    // when its exact spelling is not listed, that is when the file system folded it.
    if (b.st_nlink == 1)
        return true;
    // A directory that cannot be read counts as listing it, which keeps to the refusing side.
    return !DirectoryListsNameAt(*to.folder, to.name).value_or(true);
}

// A temporary name in from's folder that nothing holds yet.
std::string FreeName(const End& from)
{
    for (unsigned n = 0;; ++n) {
        std::string name = ".quillfold-" + std::to_string(getpid()) + "-" + std::to_string(n);
        struct stat st {};
        if (g_calls.lstat(from.dir(), name.c_str(), &st) != 0)
            return name;
    }
}

// Whether nothing answers to the name, now or within a moment: a FUSE file system that
// folds letter case lets the kernel keep the other spelling of a renamed name for as long
// as its entries are cached, a second by default.
bool GoneSoon(const End& end)
{
    constexpr int kLooks = 30;
    for (int look = 0;; ++look) {
        struct stat st {};
        if (g_calls.lstat(end.dir(), end.name.c_str(), &st) != 0)
            return errno == ENOENT;
        if (look == kLooks)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// A file system that gives inode 0 cannot tell whether a name in other letter case is
// the source or another file: the source steps aside to a temporary name, and the target
// is free exactly when the name it held went with it.
int RenameThroughTemporaryName(const End& from, const End& to)
{
    const End aside{from.folder, FreeName(from)};
    if (g_calls.rename(from.dir(), from.name.c_str(), aside.dir(), aside.name.c_str()) != 0)
        return errno;
    const bool stillThere = !GoneSoon(to);
    const End back = stillThere ? from : to;
    if (g_calls.rename(aside.dir(), aside.name.c_str(), back.dir(), back.name.c_str()) != 0)
        return errno;
    return stillThere ? EEXIST : 0;
}

bool InodeUnknown(const End& from, const End& to)
{
    struct stat a {};
    struct stat b {};
    return g_calls.lstat(from.dir(), from.name.c_str(), &a) == 0 && g_calls.lstat(to.dir(), to.name.c_str(), &b) == 0
        && (a.st_ino == 0 || b.st_ino == 0) && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// `to` exists: only a change of letter case of the source itself may go ahead.
int RenameOntoExisting(const End& from, const End& to)
{
    if (NamesSourceItself(from, to))
        return ErrnoOf(g_calls.rename(from.dir(), from.name.c_str(), to.dir(), to.name.c_str()));
    if (from.folder == to.folder && FoldsEqual(from.name, to.name) && InodeUnknown(from, to))
        return RenameThroughTemporaryName(from, to);
    return EEXIST;
}

// For file systems without hard links (vfat). The new name is taken first, by an empty
// file made only where nothing holds it, and the rename replaces just that: a name the
// file system cannot hold fails before the file moves (fusefat deletes a file it is asked
// to rename to such a name). Only here is there a race: a file that another program puts
// in the placeholder's stead before the rename is replaced.
int RenameAfterCheck(const End& from, const End& to)
{
    struct stat st {};
    if (g_calls.lstat(to.dir(), to.name.c_str(), &st) == 0)
        return RenameOntoExisting(from, to);
    // Only a target known to be missing may be renamed onto: after any other failure
    // (EIO, EACCES, ENOMEM) the target may well exist, and rename() would replace it.
    if (errno != ENOENT)
        return errno;
    const int placeholder =
        openat(to.dir(), to.name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (placeholder < 0)
        return errno == EEXIST ? RenameOntoExisting(from, to) : errno;
    close(placeholder);
    if (g_calls.rename(from.dir(), from.name.c_str(), to.dir(), to.name.c_str()) == 0)
        return 0;
    const int err = errno;
    unlinkat(to.dir(), to.name.c_str(), 0);
    return err;
}

bool RefusesHardLinks(int err)
{
    return err == EPERM || err == EOPNOTSUPP || err == ENOTSUP || err == EMLINK || err == ENOSYS;
}

// link() never replaces its target, so link plus unlink is a rename that cannot replace.
int RenameByLink(const End& from, const End& to)
{
    if (g_calls.link(from.dir(), from.name.c_str(), to.dir(), to.name.c_str()) == 0) {
        if (g_calls.unlink(from.dir(), from.name.c_str()) == 0)
            return 0;
        const int err = errno;
        g_calls.unlink(to.dir(), to.name.c_str());
        return err;
    }
    const int err = errno;
    if (err == EEXIST)
        return RenameOntoExisting(from, to);
    if (RefusesHardLinks(err))
        return RenameAfterCheck(from, to);
    return err;
}

bool RefusesNoReplaceFlag(int err)
{
    // Kernels before 3.15 lack renameat2 (ENOSYS); file systems that do not implement
    // the flag, such as some FUSE and network file systems, answer EINVAL or EOPNOTSUPP.
    return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP;
}

int MoveNoReplace(const End& from, const End& to)
{
    if (g_calls.renameNoReplace(from.dir(), from.name.c_str(), to.dir(), to.name.c_str()) == 0)
        return 0;
    const int err = errno;
    if (err == EEXIST)
        return RenameOntoExisting(from, to);
    if (RefusesNoReplaceFlag(err))
        return RenameByLink(from, to);
    return err;
}

// After the rename: were what now bears the new name not the listed file (a process
// swapped something in between the look and the rename, which Linux cannot rule out),
// it goes back where it was found.
RenameResult CheckAfter(const End& from, const End& to, const std::string& toName, const EntryStamp& listed)
{
    struct stat st {};
    // A look that fails tells nothing: the rename itself succeeded.
    if (g_calls.lstat(to.dir(), to.name.c_str(), &st) != 0)
        return {};
    const bool folder = S_ISDIR(st.st_mode);
    if (!folder && (!listed.known() || MayBeStamped(InfoOf(st), listed)))
        return {};
    if (MoveNoReplace(to, from) != 0)
        return {FsCause::Exists, toName};
    return {folder ? FsCause::IsFolder : FsCause::NotFound, {}};
}

RenameResult Failed(int err)
{
    return {CauseOfErrno(err), {}};
}

int DirectoryPartOpened(const std::string& path, FolderHandle& dir, std::string& name)
{
    const std::size_t nameStart = NameStart(path);
    name = path.substr(nameStart);
    const std::string folder = nameStart == 0 ? "." : path.substr(0, nameStart);
    return OpenFolderByPath(folder, dir, g_calls.openFolder);
}

int RenameNoReplaceErrno(const std::string& from, const std::string& to)
{
    FolderHandle fromDir;
    FolderHandle toDir;
    std::string fromName;
    std::string toName;
    if (const int err = DirectoryPartOpened(from, fromDir, fromName))
        return err;
    struct stat st {};
    if (g_calls.lstat(NativeFolder::Of(fromDir), fromName.c_str(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode) || !IsEntryName(fromName))
        return EISDIR;
    if (const int err = DirectoryPartOpened(to, toDir, toName))
        return err;
    if (from == to)
        return 0;
    if (!IsEntryName(toName))
        return EEXIST;
    const End source{&fromDir, fromName};
    const End target{&toDir, toName};
    return MoveNoReplace(source, target);
}

} // namespace

RenameSyscalls SystemRenameSyscalls()
{
    return {&SystemRenameNoReplace, &::renameat, &SystemLink, &SystemUnlink, &SystemLstat, &SystemOpenFolder};
}

RenameSyscalls UseRenameSyscalls(const RenameSyscalls& calls)
{
    const RenameSyscalls previous = g_calls;
    g_calls = calls;
    return previous;
}

RenameResult RenameNoReplaceAt(const FolderHandle& dir, const std::string& from, const std::string& to,
                               const EntryStamp& listed)
{
    FolderHandle fromHeld;
    FolderHandle toHeld;
    End source{};
    End target{};
    if (const int err = Resolve(dir, from, fromHeld, source))
        return Failed(err);
    // Folders are read, never written. A record reaches one when its file's name ends in
    // a dot ("photo." has the path "photo"): renaming it would move all beneath it.
    struct stat st {};
    if (g_calls.lstat(source.dir(), source.name.c_str(), &st) != 0)
        return Failed(errno);
    if (S_ISDIR(st.st_mode) || !IsEntryName(source.name))
        return {FsCause::IsFolder, {}};
    if (listed.known() && !MayBeStamped(InfoOf(st), listed))
        return {FsCause::NotFound, {}};
    if (const int err = Resolve(dir, to, toHeld, target))
        return Failed(err);
    if (SameEntry(source, target))
        return {};
    if (!IsEntryName(target.name))
        return {FsCause::Exists, {}};
    if (const int err = MoveNoReplace(source, target))
        return Failed(err);
    return CheckAfter(source, target, to, listed);
}

FsCause OpenListedFolder(const std::string& path, const std::optional<FolderIdentity>& identity, FolderHandle& out)
{
    FolderHandle opened;
    if (const int err = OpenFolderByPath(path, opened, g_calls.openFolder))
        return CauseOfErrno(err);
    struct stat st {};
    // A weak identity has no inode to compare: the real path opened is the rest of it.
    if (identity
        && (fstat(NativeFolder::Of(opened), &st) != 0 || st.st_dev != identity->volume
            || (!identity->weak && st.st_ino != identity->file)))
        return FsCause::NotFound;
    out = std::move(opened);
    return FsCause::None;
}

FsCause RenameNoReplace(const std::string& from, const std::string& to)
{
    return CauseOfErrno(RenameNoReplaceErrno(from, to));
}
