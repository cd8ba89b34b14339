/*
 * Opens and looks at folders through descriptors already held, so a renamed path cannot redirect a
 * call, and gathers the platform's operations into the table that the core calls through. Each
 * FsCause operation here turns errno into a cause right after the system call fails, and writes
 * its out parameter only on success.
 */
#include "core/fs/FileSystemCalls.h"
#include "core/fs/posix/ErrnoCause.h"
#include "core/fs/posix/FuseFat.h"
#include "core/fs/posix/NativeFolder.h"
#include "core/fs/posix/PosixFileSystem.h"
#include "core/fs/posix/StatInfo.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

// ReachFolder, OpenForReading and HasUnstableFileNumbers are in FolderHandle.cpp, beside
// the reaching of folders one component at a time; the directory reads in
// DirectoryReader.cpp, the rename's handle operations in RenameCalls.cpp. The seam's table
// of them all is at the end.

namespace {

// Unlike the O_PATH lookups in FolderHandle.cpp, these handles can have their entries read, so
// opening one needs read permission on the folder.
constexpr int kReadFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Takes the result of an openat made in the argument list, so errno is still that call's when it
// is read here.
FsCause Opened(int fd, FolderHandle& out)
{
    if (fd < 0)
        return CauseOfErrno(errno);
    NativeFolder::Reset(out, fd);
    return FsCause::None;
}

} // namespace

FsCause posix::OpenChildFolder(const FolderHandle& dir, const std::string& name, FolderHandle& out)
{
    // O_NOFOLLOW makes the open fail when name is a link, so a child cannot lead out of dir that
    // way.
    return Opened(openat(NativeFolder::Of(dir), name.c_str(), kReadFlags | O_NOFOLLOW), out);
}

FsCause posix::OpenParentFolder(const FolderHandle& dir, FolderHandle& out)
{
    return Opened(openat(NativeFolder::Of(dir), "..", kReadFlags), out);
}

FsCause posix::LookAtEntry(const FolderHandle& dir, const std::string& name, EntryInfo& out)
{
    struct stat st {};
    if (fstatat(NativeFolder::Of(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return CauseOfErrno(errno);
    // Has to come before InfoOf, which builds the result from st.
    NumberFuseFatRootEntry(NativeFolder::Of(dir), st);
    out = InfoOf(st);
    return FsCause::None;
}

FsCause posix::IdentityOfFolder(const FolderHandle& dir, FileIdentity& out)
{
    struct stat st {};
    if (::fstat(NativeFolder::Of(dir), &st) != 0)
        return CauseOfErrno(errno);
    NumberFuseFatRootFolder(NativeFolder::Of(dir), st);
    out = IdentityOf(st);
    return FsCause::None;
}

std::size_t posix::LongestNameIn(const std::string& folder)
{
    // pathconf gives -1 both for an error and for no fixed limit; either way NAME_MAX is the
    // answer.
    const long max = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : NAME_MAX;
}

FileSystemCalls PlatformFileSystemCalls()
{
    // Entries are matched by position, so their order must be that of the table's members.
    // RenameWithoutReplacing and RenameReplacing take the same arguments: swapped, they could
    // compile and let a rename overwrite its target.
    return {
        &posix::ReachFolder,     &posix::OpenForReading,   &posix::OpenChildFolder,        &posix::OpenParentFolder,
        &posix::LookAtEntry,     &posix::IdentityOfFolder, &posix::HasUnstableFileNumbers, &posix::LongestNameIn,
        &posix::ReadDirectory,   &posix::ReadDirectoryAt,  &posix::ReadWholeDirectoryAt,   &posix::DirectoryListsNameAt,
        &posix::OpenFolder,      &posix::OpenSubFolder,    &posix::RenameWithoutReplacing, &posix::RenameReplacing,
        &posix::LinkEntry,       &posix::RemoveEntry,      &posix::CreatePlaceholder,      &posix::RemovePlaceholder,
        &posix::ExchangeEntries, &posix::ProcessTag,
    };
}
