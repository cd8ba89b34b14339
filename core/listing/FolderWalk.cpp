#include "core/listing/FolderWalk.h"
#include "core/fs/FileSystem.h"
#include "core/text/NaturalOrder.h"
#include "core/text/PathText.h"

#include <optional>

namespace {

// Folders this deep and deeper let go of their handle while a sub-folder is walked and
// take it back through the sub-folder's "..", so a walk of any depth holds a bounded
// number of descriptors.
constexpr int kHeldLevels = 48;

// The identity of the folder a valid handle holds; nothing when it cannot be looked at.
std::optional<FileIdentity> IdentityAt(const FolderHandle& handle)
{
    FileIdentity identity;
    if (!handle.valid() || IdentityOfFolder(handle, identity) != FsCause::None)
        return std::nullopt;
    return identity;
}

// Where path ends in a folder part ("d/", ".", "..", "/") it names that folder itself.
bool NamesAFolderItself(const std::string& path)
{
    if (path.empty() || EndsWithSeparator(path))
        return true;
    const std::string_view last = NameAfterLastSeparator(path);
    return last == "." || last == "..";
}

} // namespace

EntryStamp StampIn(const FolderRef& folder, const EntryInfo& entry)
{
    EntryStamp stamp = StampOf(entry);
    if (folder.identity() && folder.identity()->weak)
        stamp.file = 0;
    return stamp;
}

FolderWalk::FolderWalk(FileFound fileFound, FolderEntered folderEntered)
    : m_fileFound(std::move(fileFound)), m_folderEntered(std::move(folderEntered))
{
}

bool FolderWalk::Walk(std::string path)
{
    if (m_stopped)
        return false;
    if (NamesAFolderItself(path))
        return WalkReached(path);
    const std::size_t nameStart = NameStart(path);
    const FolderRef folder = m_parents.folderOf(path.substr(0, nameStart));
    // A file whose folder is there but cannot be looked at is left out: known by its path
    // alone, it could be listed a second time under another spelling.
    if (folder.unseen())
        return true;
    std::string name = path.substr(nameStart);
    const FolderHandle& parent = m_parents.handle();
    EntryInfo entry;
    const FsCause look = !parent.valid() ? FsCause::NotFound : LookAtEntry(parent, name, entry);
    if (look != FsCause::None) {
        // A file that is not there is listed by its path, as given; one that is there but
        // cannot be looked at is left out: it may be a folder.
        if (look == FsCause::NotFound)
            Found(folder, std::move(name), {});
        return !m_stopped;
    }
    if (entry.kind == EntryKind::Directory) {
        FolderHandle dir;
        OpenChildFolder(parent, name, dir);
        // A folder that cannot be opened, or that changed under the look, is left out:
        // listed as a file, a rename would move it with every file beneath it.
        if (IdentityAt(dir) == entry.identity)
            WalkFolder(dir, SubFolderPath(folder.path(), name), entry.identity, 0);
        return !m_stopped;
    }
    // A link given directly is followed when it leads to a folder; else it is the file.
    if (entry.kind == EntryKind::Link && WalkReached(JoinPath(folder.path(), name)))
        return !m_stopped;
    // A name the folder's own spelling cannot be found for is left out, as a file that
    // cannot be looked at is: it may be a second spelling of a listed file.
    if (const std::optional<std::string> spelt = m_parents.spellings().spellingOf(parent, name, entry);
        spelt && !m_stopped)
        Found(folder, *spelt, StampIn(folder, entry));
    return !m_stopped;
}

// Walks the folder that path reaches with links followed; false when it reaches none.
bool FolderWalk::WalkReached(const std::string& path)
{
    ReachedFolder reached;
    if (ReachFolder(path, reached) != FsCause::None)
        return false;
    FolderHandle dir;
    if (OpenForReading(reached.handle, dir) == FsCause::None)
        WalkFolder(dir, std::move(reached.realPath), reached.identity, 0);
    return true;
}

void FolderWalk::Found(const FolderRef& folder, std::string name, const EntryStamp& stamp)
{
    if (!m_fileFound(folder, std::move(name), stamp))
        m_stopped = true;
}

// Leaves dir open (or, when the folder could not be taken back, closed).
void FolderWalk::WalkFolder(FolderHandle& dir, std::string realPath, const FileIdentity& identity, int depth)
{
    if (!m_walked.insert(identity).second)
        return;
    if (m_folderEntered && !m_folderEntered(realPath)) {
        m_stopped = true;
        return;
    }
    // The file system is asked at the top and wherever the walk crosses into another.
    const bool weak = depth == 0 || identity.volume != m_lastVolume ? HasUnstableFileNumbers(dir) : m_lastWeak;
    m_lastVolume = identity.volume;
    m_lastWeak = weak;
    const FolderRef folder(std::move(realPath), FolderIdentity{identity.volume, weak ? 0 : identity.file, weak});
    std::vector<DirectoryEntry> entries = ReadDirectoryAt(dir);
    SortNaturally(entries, [](const DirectoryEntry& e) -> const std::string& { return e.name; });
    for (DirectoryEntry& entry : entries) {
        if (m_stopped || !dir.valid())
            return;
        EntryInfo looked;
        // An entry that cannot be looked at is listed unless the read said it is a folder:
        // the rename looks again before it acts, and never renames a folder.
        if (LookAtEntry(dir, entry.name, looked) != FsCause::None) {
            if (entry.kind != EntryKind::Directory)
                Found(folder, std::move(entry.name), {});
            continue;
        }
        if (looked.kind != EntryKind::Directory) {
            Found(folder, std::move(entry.name), StampIn(folder, looked));
            continue;
        }
        FolderHandle child;
        OpenChildFolder(dir, entry.name, child);
        // Never the entry's d_ino, which at a mount point is the covered folder's.
        if (IdentityAt(child) != looked.identity)
            continue;
        const bool letGo = depth >= kHeldLevels;
        if (letGo)
            dir.reset();
        WalkFolder(child, SubFolderPath(folder.path(), entry.name), looked.identity, depth + 1);
        if (letGo && !Reopen(dir, child, identity))
            return;
    }
}

// Takes back a folder's handle through its sub-folder's "..": it must still be that folder.
bool FolderWalk::Reopen(FolderHandle& dir, const FolderHandle& child, const FileIdentity& identity)
{
    if (!child.valid())
        return false;
    dir.reset();
    OpenParentFolder(child, dir);
    if (IdentityAt(dir) == identity)
        return true;
    dir.reset();
    return false;
}
