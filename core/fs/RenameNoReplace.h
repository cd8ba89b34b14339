#pragma once
#include "core/fs/DirectoryReader.h"
#include "core/fs/FolderHandle.h"
#include "core/fs/FsCause.h"
#include <optional>
#include <string>

// What a rename came to: its cause of failure, if any; and, when something that another
// process swapped in for the file was renamed in its place and could not be moved back,
// where it now is (relative to the folder the rename started from).
struct RenameResult {
    FsCause error = FsCause::None;
    std::string strandedAt;
    bool failed() const { return error != FsCause::None; }
};

// Renames the entry `from` to `to`, both names relative to the folder handle dir, without
// ever replacing an existing file or folder, and never renames a folder (IsFolder). A "/"
// in either name leads into sub-folders reached from dir without following any link.
// When listed is known, the entry must be that file before the rename (else NotFound) and
// after it; were it not (another process swapped something in between), it is moved
// back and the rename fails. A target that names the source itself (the same name, or on
// a case-insensitive file system the same name in other letter case) succeeds.
RenameResult RenameNoReplaceAt(const FolderHandle& dir, const std::string& from, const std::string& to,
                               const EntryStamp& listed);

// Opens a listed file's folder by its path for renames in it; when its identity is known
// the folder opened must have it, else NotFound: the path now leads to another folder.
FsCause OpenListedFolder(const std::string& path, const std::optional<FolderIdentity>& identity, FolderHandle& out);
