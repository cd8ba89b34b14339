#pragma once
#include "core/fs/EntryKind.h"
#include "core/fs/FileIdentity.h"
#include "core/fs/FolderHandle.h"
#include "core/fs/FsCause.h"
#include <cstddef>
#include <string>
#include <string_view>

// The file system as the walk and the folder records use it, in the core's own terms.
// Each platform defines these once (core/fs/<platform>/), and the build takes the
// platform's sources; every call goes through the seam's table (FileSystemCalls.h), which
// tests swap to fail calls. A folder is held by its handle (FolderHandle).

// A folder reached from a path: its handle (open for lookups only), its real path from
// the root ending with a separator, and its identity.
struct ReachedFolder {
    FolderHandle handle;
    std::string realPath;
    FileIdentity identity;
};

// Reaches the folder that path names, following links as the system would but one
// component at a time, so the real path is known at any length. NotFound or NotAFolder
// when there is no such folder.
FsCause ReachFolder(const std::string& path, ReachedFolder& out);

// Opens for reading the folder that the handle dir holds (which may be open for lookups
// only).
FsCause OpenForReading(const FolderHandle& dir, FolderHandle& out);

// Opens for reading the sub-folder name of dir, never through a link.
FsCause OpenChildFolder(const FolderHandle& dir, const std::string& name, FolderHandle& out);

// Opens for reading the folder above the one that dir holds.
FsCause OpenParentFolder(const FolderHandle& dir, FolderHandle& out);

// Looks at the entry name in the folder that dir holds, links not followed.
FsCause LookAtEntry(const FolderHandle& dir, const std::string& name, EntryInfo& out);

// The identity of the folder that dir holds.
FsCause IdentityOfFolder(const FolderHandle& dir, FileIdentity& out);

// Whether the folder's file system numbers files only while they are cached (vfat,
// exfat), so that a file number does not identify a file for long.
bool HasUnstableFileNumbers(const FolderHandle& dir);

// The longest name, in bytes, that the folder at path takes.
std::size_t LongestNameIn(const std::string& folder);

// The handle operations that the checked rename and the exchange of two names are made of
// (core/fs/RenameNoReplace.cpp, ExchangeNames.cpp). Names are single entry names in the
// folder a handle holds; none of them follows a link in its last component.

// Opens the folder at path for lookups, following links, at any length of path. The
// caller checks that it is the folder it meant.
FsCause OpenFolder(const std::string& path, FolderHandle& out);

// Opens the folder that relative leads to from dir, one component at a time, never
// through a link ("" and "." stay in dir, ".." goes up).
FsCause OpenSubFolder(const FolderHandle& dir, std::string_view relative, FolderHandle& out);

// Gives the entry `from` of fromDir the name `to` in toDir only where nothing holds that
// name: Exists when something does. Unsupported when the system or the file system cannot
// refuse to replace, and only then.
FsCause RenameWithoutReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                               const std::string& to);

// The plain rename, which replaces an entry that holds `to`.
FsCause RenameReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                        const std::string& to);

// Gives the file `from` the second name `to` (a hard link; a link's own entry, not where
// it leads); never replaces (Exists). NotPermitted, Unsupported or TooManyLinks, and only
// these, where the file system has no hard links or no more of them for this file.
FsCause LinkEntry(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                  const std::string& to);

// Removes the name of a file (never a folder).
FsCause RemoveEntry(const FolderHandle& dir, const std::string& name);

// Takes the name with an empty file, made only where nothing holds the name (Exists when
// something does), and gives it up again.
FsCause CreatePlaceholder(const FolderHandle& dir, const std::string& name);
FsCause RemovePlaceholder(const FolderHandle& dir, const std::string& name);

// Gives the entry a the name b and the entry b the name a in one atomic step. Unsupported
// or InvalidName where the system or the file system cannot.
FsCause ExchangeEntries(const FolderHandle& dirA, const std::string& a, const FolderHandle& dirB, const std::string& b);

// Sets this process's temporary names apart from another process's (its process id).
std::string ProcessTag();
