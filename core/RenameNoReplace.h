#pragma once
#include <string>

// Renames the file at `from` to `to` without ever replacing an existing file or folder,
// and never renames a folder (EISDIR). Returns 0 on success, otherwise an errno value
// (EEXIST when the target exists).
// A target that names the source file itself (the same path, or on a case-insensitive
// file system the same name in other letter case) succeeds.
int RenameNoReplace(const std::string& from, const std::string& to);
