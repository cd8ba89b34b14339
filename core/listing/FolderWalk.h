#pragma once
#include "core/fs/DirectoryReader.h"
#include "core/listing/Folder.h"
#include "core/listing/FolderCache.h"
#include <cstdint>
#include <functional>
#include <set>
#include <string>

// The walk of one drop: each path given is a file, or a folder that gives every file
// beneath it, depth first, in natural name order (IMG_2 before IMG_10), each sub-folder
// walked where its name falls among its siblings.
// A link met inside a folder is listed as an entry of its own and never followed, so a
// drop never reaches outside what was dropped; a link given directly is followed. The
// walk descends by handle: each sub-folder is opened from its parent without following
// links and must be the folder that was looked at a moment before, so a folder swapped
// for a link mid-walk is never entered. One walk never enters the same folder twice, so
// bind mounts that loop end it. Depth has no limit.
class FolderWalk {
public:
    // A file found: the folder that holds it, its name there (its path is the folder's
    // path, then the name) and what the entry was when found; false stops the walk.
    using FileFound = std::function<bool(const FolderRef& folder, std::string name, const EntryStamp& stamp)>;
    // A folder about to be read; false stops the walk.
    using FolderEntered = std::function<bool(const std::string& folder)>;

    explicit FolderWalk(FileFound fileFound, FolderEntered folderEntered = {});

    // Hands path to the callback, or every file beneath it when it is a folder. A path
    // that is not there is handed on as a file; one that cannot be looked at is left out.
    // False when a callback stopped the walk, now or before.
    bool Walk(std::string path);

private:
    bool WalkReached(const std::string& path);
    void WalkFolder(FolderHandle& dir, std::string realPath, const FileIdentity& identity, int depth);
    bool Reopen(FolderHandle& dir, const FolderHandle& child, const FileIdentity& identity);
    void Found(const FolderRef& folder, std::string name, const EntryStamp& stamp);

    FileFound m_fileFound;
    FolderEntered m_folderEntered;
    bool m_stopped = false;
    FolderCache m_parents; // of the paths given directly
    std::set<FileIdentity> m_walked;
    std::uint64_t m_lastVolume = 0; // of the folder read last, and whether its file numbers last
    bool m_lastWeak = false;
};

// What an entry looked at in folder is, to be kept beside its record: on a file system
// whose file numbers do not last, its kind alone.
EntryStamp StampIn(const FolderRef& folder, const EntryInfo& entry);
