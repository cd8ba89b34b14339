#pragma once
#include "core/fs/FolderHandle.h"
#include <string>
#include <string_view>

// Folders opened from paths one component at a time, for the rename and the exchange.

// Opens the folder at path for lookups, following links: in one call while the path is
// shorter than PATH_MAX, else one component at a time. The caller checks that it is the
// folder it meant. Returns 0 or an errno value.
int OpenFolderByPath(const std::string& path, FolderHandle& out);

// Opens the folder that relative leads to from dir, one component at a time without
// following any link ("" and "." stay in dir, ".." goes up). Returns 0 or an errno value.
int OpenSubFolderAt(int dir, std::string_view relative, FolderHandle& out);
