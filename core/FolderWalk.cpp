#include "core/FolderWalk.h"
#include "core/NaturalSort.h"

FolderWalk::FolderWalk(FileFound fileFound, FolderEntered folderEntered)
    : m_fileFound(std::move(fileFound)), m_folderEntered(std::move(folderEntered))
{
}

bool FolderWalk::Walk(std::string path)
{
    if (m_stopped)
        return false;
    FolderIdentity id{};
    if (StatDirectory(path, id)) {
        WalkFolder(std::move(path), id);
        return !m_stopped;
    }
    // A folder whose stat failed is left out: listed as a file, a rename would move it
    // with every file beneath it.
    if (IsFolderEntry(path))
        return true;
    const std::size_t nameStart = path.rfind('/') + 1; // 0 when there is no "/"
    const FolderRef folder = m_parents.folderOf(path.substr(0, nameStart));
    // A file whose folder is there but cannot be looked at is left out: known by its path
    // alone, it could be listed a second time under another spelling.
    if (folder.unseen())
        return true;
    path.erase(0, nameStart);
    Found(folder, std::move(path));
    return !m_stopped;
}

void FolderWalk::Found(const FolderRef& folder, std::string name)
{
    if (!m_fileFound(folder, std::move(name)))
        m_stopped = true;
}

void FolderWalk::WalkFolder(std::string path, const FolderIdentity& id)
{
    if (!m_walked.insert({id.dev, id.ino}).second)
        return;
    if (path.empty() || path.back() != '/')
        path += '/';
    if (m_folderEntered && !m_folderEntered(path)) {
        m_stopped = true;
        return;
    }
    const FolderRef folder(std::move(path), id);
    std::vector<DirectoryEntry> entries = ReadDirectory(folder.path());
    SortNaturally(entries, [](const DirectoryEntry& e) -> const std::string& { return e.name; });
    for (DirectoryEntry& entry : entries) {
        if (m_stopped)
            return;
        WalkEntry(folder, entry);
    }
}

// Only a real folder is entered. An entry whose kind the directory read does not give
// (links, and every entry on file systems without d_type) is looked at without following
// it; one that cannot be looked at is listed, since the rename looks again before it acts.
void FolderWalk::WalkEntry(const FolderRef& folder, DirectoryEntry& entry)
{
    if (entry.kind == EntryKind::File) {
        Found(folder, std::move(entry.name));
        return;
    }
    std::string path = folder.path() + entry.name;
    if (entry.kind == EntryKind::Unknown && !IsFolderEntry(path)) {
        Found(folder, std::move(entry.name));
        return;
    }
    FolderIdentity id{};
    // A folder whose stat failed is left out, as above.
    if (StatDirectory(path, id))
        WalkFolder(std::move(path), id);
}
