#pragma once
#include "core/DirectoryReader.h"
#include <functional>
#include <set>
#include <string>
#include <utility>

// The walk of one drop (or one Add): each path given is a file, or a folder that gives
// every file beneath it, depth first, each sub-folder walked where its entry comes. One
// walk never enters the same folder twice, so links that lead back up the tree end it.
class FolderWalk {
public:
    using FileFound = std::function<void(std::string path)>;

    explicit FolderWalk(FileFound fileFound);

    // Hands path to the callback, or every file beneath it when it is a folder (links to
    // folders included). A path that cannot be looked at is taken for a file, unless it
    // is known to be a folder.
    void Walk(std::string path, EntryKind kind = EntryKind::Unknown);

private:
    void WalkFolder(std::string path);

    FileFound m_fileFound;
    std::set<std::pair<dev_t, ino_t>> m_walked;
};
