#pragma once
#include "core/fs/EntryKind.h"
#include "core/fs/FileIdentity.h"
#include "core/fs/FolderHandle.h"
#include "core/fs/FsCause.h"
#include <cstddef>
#include <string>

// The file system as the walk and the folder records use it, in the core's own terms.
// Each platform defines these once (core/fs/<platform>/), and the build takes the
// platform's sources. A folder is held by its handle (FolderHandle).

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
