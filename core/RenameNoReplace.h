#pragma once
#include "core/DirectoryReader.h"
#include "core/fs/posix/FolderHandle.h"
#include <optional>
#include <string>

// What a rename came to: 0 or an errno value; and, when something that another process
// swapped in for the file was renamed in its place and could not be moved back, where it
// now is (relative to the folder the rename started from).
struct RenameResult {
    int error = 0;
    std::string strandedAt;
    // The error alone, as callers that only tell success from failure read it.
    operator int() const { return error; }
};

// Renames the entry `from` to `to`, both names relative to the folder handle dir, without
// ever replacing an existing file or folder, and never renames a folder (EISDIR). A "/" in
// either name leads into sub-folders reached from dir without following any link.
// When listed is known, the entry must be that file before the rename (else ENOENT) and
// after it; were it not (another process swapped something in between), it is moved
// back and the rename fails. A target that names the source itself (the same name, or on
// a case-insensitive file system the same name in other letter case) succeeds.
RenameResult RenameNoReplaceAt(int dir, const std::string& from, const std::string& to, const EntryStamp& listed);

// The same for two paths, each taken from the current folder with links followed in its
// folder part; for callers that hold no folder. Returns 0 or an errno value.
int RenameNoReplace(const std::string& from, const std::string& to);

// Opens a listed file's folder by its path for renames in it; when its identity is known
// the folder opened must have it, else ENOENT: the path now leads to another folder.
int OpenListedFolder(const std::string& path, const std::optional<FolderIdentity>& identity, FolderHandle& out);
