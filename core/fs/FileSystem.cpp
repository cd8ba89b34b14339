/*
 * Forwards each call of the file system seam to the matching function pointer in one table held
 * here. The platform's table is in force until UseFileSystemCalls puts another in its place.
 * Arguments, results and causes pass through unchanged, so checks and fallbacks belong to the
 * callers or to the table's functions.
 */
#include "core/fs/FileSystemCalls.h"

// Each call of the seam, through the table (FileSystemCalls.h).

namespace {
// Filled during static initialisation, so constructors of static objects in other source files
// must not use the seam: they may run first.
FileSystemCalls g_calls = PlatformFileSystemCalls();
} // namespace

// Replaces the whole table, so every pointer in calls must be set: to change one call, start from
// a full copy. Handing the returned table back restores the earlier calls.
FileSystemCalls UseFileSystemCalls(const FileSystemCalls& calls)
{
    const FileSystemCalls previous = g_calls;
    g_calls = calls;
    return previous;
}

FsCause ReachFolder(const std::string& path, ReachedFolder& out)
{
    // The pointer is read at each call, so a swap also affects folders whose handles were opened
    // before it.
    return g_calls.reachFolder(path, out);
}

FsCause OpenForReading(const FolderHandle& dir, FolderHandle& out)
{
    return g_calls.openForReading(dir, out);
}

FsCause OpenChildFolder(const FolderHandle& dir, const std::string& name, FolderHandle& out)
{
    return g_calls.openChildFolder(dir, name, out);
}

FsCause OpenParentFolder(const FolderHandle& dir, FolderHandle& out)
{
    return g_calls.openParentFolder(dir, out);
}

FsCause LookAtEntry(const FolderHandle& dir, const std::string& name, EntryInfo& out)
{
    return g_calls.lookAtEntry(dir, name, out);
}

FsCause IdentityOfFolder(const FolderHandle& dir, FileIdentity& out)
{
    return g_calls.identityOfFolder(dir, out);
}

bool HasUnstableFileNumbers(const FolderHandle& dir)
{
    return g_calls.hasUnstableFileNumbers(dir);
}

std::size_t LongestNameIn(const std::string& folder)
{
    return g_calls.longestNameIn(folder);
}

std::vector<DirectoryEntry> ReadDirectory(const std::string& dir)
{
    return g_calls.readDirectory(dir);
}

std::vector<DirectoryEntry> ReadDirectoryAt(const FolderHandle& dir)
{
    return g_calls.readDirectoryAt(dir);
}

std::optional<std::vector<DirectoryEntry>> ReadWholeDirectoryAt(const FolderHandle& dir)
{
    return g_calls.readWholeDirectoryAt(dir);
}

std::optional<bool> DirectoryListsNameAt(const FolderHandle& dir, const std::string& name)
{
    return g_calls.directoryListsNameAt(dir, name);
}

FsCause OpenFolder(const std::string& path, FolderHandle& out)
{
    return g_calls.openFolder(path, out);
}

FsCause OpenSubFolder(const FolderHandle& dir, std::string_view relative, FolderHandle& out)
{
    return g_calls.openSubFolder(dir, relative, out);
}

// Unsupported goes back to the caller as it is; nothing here falls back to RenameReplacing, which
// could overwrite an entry.
FsCause RenameWithoutReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                               const std::string& to)
{
    return g_calls.renameWithoutReplacing(fromDir, from, toDir, to);
}

FsCause RenameReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                        const std::string& to)
{
    return g_calls.renameReplacing(fromDir, from, toDir, to);
}

FsCause LinkEntry(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                  const std::string& to)
{
    return g_calls.linkEntry(fromDir, from, toDir, to);
}

FsCause RemoveEntry(const FolderHandle& dir, const std::string& name)
{
    return g_calls.removeEntry(dir, name);
}

FsCause CreatePlaceholder(const FolderHandle& dir, const std::string& name)
{
    return g_calls.createPlaceholder(dir, name);
}

FsCause RemovePlaceholder(const FolderHandle& dir, const std::string& name)
{
    return g_calls.removePlaceholder(dir, name);
}

// ExchangeAt comes here only after LookAtEntry has accepted both sides, so a swapped table can
// fail either step separately.
FsCause ExchangeEntries(const FolderHandle& dirA, const std::string& a, const FolderHandle& dirB, const std::string& b)
{
    return g_calls.exchangeEntries(dirA, a, dirB, b);
}

std::string ProcessTag()
{
    return g_calls.processTag();
}
