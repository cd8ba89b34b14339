#pragma once
#include "core/DirectoryReader.h"
#include "core/Folder.h"
#include "core/FolderCache.h"
#include <functional>
#include <set>
#include <string>
#include <utility>

// The walk of one drop: each path given is a file, or a folder that gives every file
// beneath it, depth first, in natural name order (IMG_2 before IMG_10), each sub-folder
// walked where its name falls among its siblings.
// A link met inside a folder is listed as an entry of its own and never followed, so a
// drop never reaches outside what was dropped; a link given directly is followed. One
// walk never enters the same folder twice, so bind mounts that loop end it.
class FolderWalk {
public:
    // A file found: the folder that holds it and its name there (its path is the
    // folder's path, then the name); false stops the walk.
    using FileFound = std::function<bool(const FolderRef& folder, std::string name)>;
    // A folder about to be read; false stops the walk.
    using FolderEntered = std::function<bool(const std::string& folder)>;

    explicit FolderWalk(FileFound fileFound, FolderEntered folderEntered = {});

    // Hands path to the callback, or every file beneath it when it is a folder. A path
    // that cannot be looked at is taken for a file, unless it is known to be a folder.
    // False when a callback stopped the walk, now or before.
    bool Walk(std::string path);

private:
    void WalkFolder(std::string path, const FolderIdentity& id);
    void WalkEntry(const FolderRef& folder, DirectoryEntry& entry);
    void Found(const FolderRef& folder, std::string name);

    FileFound m_fileFound;
    FolderEntered m_folderEntered;
    bool m_stopped = false;
    FolderCache m_parents; // of the files given directly
    std::set<std::pair<dev_t, ino_t>> m_walked;
};
