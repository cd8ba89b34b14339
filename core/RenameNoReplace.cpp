#include "core/RenameNoReplace.h"
#include "core/DirectoryReader.h"
#include "core/RenameSyscalls.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

int SystemRenameNoReplace(const char* from, const char* to)
{
#ifdef SYS_renameat2
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
#else
    errno = ENOSYS;
    return -1;
#endif
}

RenameSyscalls g_calls = SystemRenameSyscalls();

int ErrnoOf(int result)
{
    return result == 0 ? 0 : errno;
}

std::string DirectoryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// True when `to` reaches the very directory entry of `from` under another spelling, as
// a case-insensitive file system answers for the same name in other letter case.
bool NamesSourceItself(const std::string& from, const std::string& to)
{
    struct stat a {};
    struct stat b {};
    if (g_calls.lstat(from.c_str(), &a) != 0 || g_calls.lstat(to.c_str(), &b) != 0)
        return false;
    if (a.st_dev != b.st_dev || a.st_ino != b.st_ino)
        return false;
    // With one link both names reach the one entry. With more, `to` may be another hard
    // link, a separate name that must not be replaced; it is the source's own entry only
    // when its exact spelling is not listed, that is when the file system folded it.
    if (b.st_nlink == 1)
        return true;
    // A directory that cannot be read counts as listing it, which keeps to the refusing side.
    return !DirectoryListsName(DirectoryOf(to), to.substr(to.rfind('/') + 1)).value_or(true);
}

// `to` exists: only a change of letter case of the source itself may go ahead.
int RenameOntoExisting(const std::string& from, const std::string& to)
{
    if (!NamesSourceItself(from, to))
        return EEXIST;
    return ErrnoOf(g_calls.rename(from.c_str(), to.c_str()));
}

// For file systems without hard links (vfat). Only here is there a race: a file that
// appears at `to` between the test and the rename is replaced.
int RenameAfterCheck(const std::string& from, const std::string& to)
{
    struct stat st {};
    if (g_calls.lstat(to.c_str(), &st) == 0)
        return RenameOntoExisting(from, to);
    // Only a target known to be missing may be renamed onto: after any other failure
    // (EIO, EACCES, ENOMEM) the target may well exist, and rename() would replace it.
    if (errno != ENOENT)
        return errno;
    return ErrnoOf(g_calls.rename(from.c_str(), to.c_str()));
}

bool RefusesHardLinks(int err)
{
    return err == EPERM || err == EOPNOTSUPP || err == ENOTSUP || err == EMLINK;
}

// link() never replaces its target, so link plus unlink is a rename that cannot replace.
int RenameByLink(const std::string& from, const std::string& to)
{
    if (g_calls.link(from.c_str(), to.c_str()) == 0) {
        if (g_calls.unlink(from.c_str()) == 0)
            return 0;
        const int err = errno;
        g_calls.unlink(to.c_str());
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

} // namespace

RenameSyscalls SystemRenameSyscalls()
{
    return {&SystemRenameNoReplace, &::rename, &::link, &::unlink, &::lstat};
}

RenameSyscalls UseRenameSyscalls(const RenameSyscalls& calls)
{
    const RenameSyscalls previous = g_calls;
    g_calls = calls;
    return previous;
}

int RenameNoReplace(const std::string& from, const std::string& to)
{
    // Folders are read, never written. A record reaches one when its file's name ends in
    // a dot ("photo." has the path "photo"): renaming it would move all beneath it.
    struct stat st {};
    if (g_calls.lstat(from.c_str(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (from == to)
        return 0;
    if (g_calls.renameNoReplace(from.c_str(), to.c_str()) == 0)
        return 0;
    const int err = errno;
    if (err == EEXIST)
        return RenameOntoExisting(from, to);
    if (RefusesNoReplaceFlag(err))
        return RenameByLink(from, to);
    return err;
}
