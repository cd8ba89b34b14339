#include "core/FolderWalk.h"

FolderWalk::FolderWalk(FileFound fileFound) : m_fileFound(std::move(fileFound)) {}

void FolderWalk::Walk(std::string path, EntryKind kind)
{
    if (kind == EntryKind::File) {
        m_fileFound(std::move(path));
        return;
    }
    FolderIdentity id{};
    if (!StatDirectory(path, id)) {
        // A folder whose stat failed is left out: listed as a file, a rename would move
        // it with every file beneath it.
        if (kind != EntryKind::Directory && !IsFolderEntry(path))
            m_fileFound(std::move(path));
        return;
    }
    if (m_walked.insert({id.dev, id.ino}).second)
        WalkFolder(std::move(path));
}

// Every entry in the order the directory read gives them, so each sub-folder is walked
// where its entry comes.
void FolderWalk::WalkFolder(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    for (DirectoryEntry& entry : ReadDirectory(path))
        Walk(path + entry.name, entry.kind);
}
