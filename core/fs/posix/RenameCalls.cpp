/*
 * Carries out renames, links, removals, placeholders and exchanges on names relative to open
 * folder handles, and turns each outcome into an FsCause. The calls that can fail with -1 leave
 * their reason in errno, which has to be read before anything else can overwrite it; Done does
 * this for the plain cases. The two openings by path get an errno value returned to them instead
 * and translate that directly. No state is kept between calls.
 */
#include "core/fs/FileSystem.h"
#include "core/fs/posix/ErrnoCause.h"
#include "core/fs/posix/FolderPaths.h"
#include "core/fs/posix/NativeFolder.h"
#include "core/fs/posix/PosixFileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
// Older system headers lack these two flags. The values are part of the kernel's interface, so
// they must stay exactly as they are.
#define RENAME_NOREPLACE (1 << 0)
#endif
#ifndef RENAME_EXCHANGE
#define RENAME_EXCHANGE (1 << 1)
#endif

// The handle operations of the checked rename and the exchange, each one system call.

namespace {

int Renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
#ifdef SYS_renameat2
    // Goes through syscall() so that it also builds with C libraries that have no renameat2
    // wrapper; errno is set just the same.
    return static_cast<int>(syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
#else
    // Gives the same answer as a kernel without the call, so callers need only one way of handling
    // its absence.
    errno = ENOSYS;
    return -1;
#endif
}

FsCause Done(int result)
{
    // errno means something only after a failure, so it is read only for a nonzero result. Pass
    // the system call directly as the argument, with nothing in between that could change errno.
    return result == 0 ? FsCause::None : CauseOfErrno(errno);
}

int Of(const FolderHandle& folder)
{
    return NativeFolder::Of(folder);
}

} // namespace

FsCause posix::OpenFolder(const std::string& path, FolderHandle& out)
{
    return CauseOfErrno(OpenFolderByPath(path, out));
}

FsCause posix::OpenSubFolder(const FolderHandle& dir, std::string_view relative, FolderHandle& out)
{
    return CauseOfErrno(OpenSubFolderAt(Of(dir), relative, out));
}

FsCause posix::RenameWithoutReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                                      const std::string& to)
{
    // Kernels before 3.15 lack renameat2 (ENOSYS); file systems that do not implement the
    // flag answer EINVAL or EOPNOTSUPP.
    if (Renameat2(Of(fromDir), from.c_str(), Of(toDir), to.c_str(), RENAME_NOREPLACE) == 0)
        return FsCause::None;
    return CauseOfNoReplaceErrno(errno);
}

FsCause posix::RenameReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                               const std::string& to)
{
    // Replaces an existing target in one step, so the name to is never missing in between. If both
    // names are already hard links to the same file, POSIX makes this a success that leaves both
    // in place.
    return Done(::renameat(Of(fromDir), from.c_str(), Of(toDir), to.c_str()));
}

FsCause posix::LinkEntry(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                         const std::string& to)
{
    // Flag 0 means a symbolic link is itself given the second name, not the file it points to. An
    // existing target makes the call fail with EEXIST.
    return Done(::linkat(Of(fromDir), from.c_str(), Of(toDir), to.c_str(), 0));
}

FsCause posix::RemoveEntry(const FolderHandle& dir, const std::string& name)
{
    // Without AT_REMOVEDIR this refuses folders, and a symbolic link is removed rather than its
    // target.
    return Done(::unlinkat(Of(dir), name.c_str(), 0));
}

FsCause posix::CreatePlaceholder(const FolderHandle& dir, const std::string& name)
{
    // O_EXCL makes creation fail if the name is taken, even by a dangling link, so success proves
    // that this call made the file.
    const int placeholder = openat(Of(dir), name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (placeholder < 0)
        return CauseOfErrno(errno);
    // Only the name is wanted, so the empty file stays on disk while the descriptor goes.
    close(placeholder);
    return FsCause::None;
}

FsCause posix::RemovePlaceholder(const FolderHandle& dir, const std::string& name)
{
    return Done(unlinkat(Of(dir), name.c_str(), 0));
}

FsCause posix::ExchangeEntries(const FolderHandle& dirA, const std::string& a, const FolderHandle& dirB,
                               const std::string& b)
{
    // Both names must exist; the kernel swaps them in one step, so neither is ever absent.
    return Done(Renameat2(Of(dirA), a.c_str(), Of(dirB), b.c_str(), RENAME_EXCHANGE));
}

std::string posix::ProcessTag()
{
    return std::to_string(getpid());
}
