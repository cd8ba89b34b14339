/*
 * Declares the POSIX functions behind the core's file system seam, so that the code filling the
 * seam's table can name them. Where a function takes a folder handle, the names beside it are
 * looked up inside that open folder, so a change to the folder's path in the meantime does not
 * redirect the call. Functions returning FsCause report success as FsCause::None and hand any
 * result over through their last parameter, out.
 */
#pragma once
#include "core/fs/DirectoryReader.h"
#include "core/fs/FileSystem.h"

// This side's definitions of the seam's calls (see FileSystem.h and DirectoryReader.h for
// what each does), which PlatformFileSystemCalls puts in the seam's table.
namespace posix {
FsCause ReachFolder(const std::string& path, ReachedFolder& out);
FsCause OpenForReading(const FolderHandle& dir, FolderHandle& out);
FsCause OpenChildFolder(const FolderHandle& dir, const std::string& name, FolderHandle& out);
FsCause OpenParentFolder(const FolderHandle& dir, FolderHandle& out);
FsCause LookAtEntry(const FolderHandle& dir, const std::string& name, EntryInfo& out);
FsCause IdentityOfFolder(const FolderHandle& dir, FileIdentity& out);
bool HasUnstableFileNumbers(const FolderHandle& dir);
std::size_t LongestNameIn(const std::string& folder);
std::vector<DirectoryEntry> ReadDirectory(const std::string& dir);
std::vector<DirectoryEntry> ReadDirectoryAt(const FolderHandle& dir);
// The optional lets a caller tell an empty folder from a read that gave no whole listing, which
// the plain vectors above cannot express.
std::optional<std::vector<DirectoryEntry>> ReadWholeDirectoryAt(const FolderHandle& dir);
// Has three answers: listed, not listed, or no value when neither could be established.
std::optional<bool> DirectoryListsNameAt(const FolderHandle& dir, const std::string& name);
FsCause OpenFolder(const std::string& path, FolderHandle& out);
FsCause OpenSubFolder(const FolderHandle& dir, std::string_view relative, FolderHandle& out);
FsCause RenameWithoutReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                               const std::string& to);
FsCause RenameReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                        const std::string& to);
FsCause LinkEntry(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                  const std::string& to);
FsCause RemoveEntry(const FolderHandle& dir, const std::string& name);
FsCause CreatePlaceholder(const FolderHandle& dir, const std::string& name);
FsCause RemovePlaceholder(const FolderHandle& dir, const std::string& name);
FsCause ExchangeEntries(const FolderHandle& dirA, const std::string& a, const FolderHandle& dirB, const std::string& b);
std::string ProcessTag();
} // namespace posix
