#include "core/listing/FileTable.h"
#include "core/listing/FileRecord.h"
#include "core/text/HashParts.h"
#include "core/text/NameCase.h"
#include "core/text/PathText.h"
#include <algorithm>
#include <string_view>

namespace {
// True for a folder part made only of "/" and "." parts: the folder it starts from.
bool LeadsToItsOwnFolder(std::string_view folderPart)
{
    for (const std::string_view part : PathComponents(folderPart)) {
        if (part != ".")
            return false;
    }
    return true;
}
} // namespace

int FileTable::indexOfId(int id) const
{
    if (id < 0 || static_cast<std::size_t>(id) >= m_indexOfId.size())
        return -1;
    return m_indexOfId[static_cast<std::size_t>(id)];
}

int FileTable::nextId() const
{
    // Starting at the count with the new record keeps ids small and, in a list that
    // only ever grew, equal to the row number counted from 1.
    return m_ids.firstFreeFrom(static_cast<int>(size()) + 1);
}

bool FileTable::containsEntry(const FILESTRUCT& rec) const
{
    return containsEntry(rec, entryHash(rec));
}

bool FileTable::containsEntry(const FILESTRUCT& rec, std::uint64_t hash) const
{
    return m_idsByEntry.any(hash, [&](int id) {
        const FILESTRUCT& other = m_records[static_cast<std::size_t>(indexOfId(id))];
        return entryFolder(other) == entryFolder(rec) && SameEntryName(other, rec);
    });
}

int FileTable::idHoldingName(const FILESTRUCT& rec, const std::string& base) const
{
    // The entry's folder: a "/" in the name leads from the record's folder to another.
    const std::size_t nameStart = NameStart(base);
    const bool moves = nameStart > 0 && !LeadsToItsOwnFolder(FolderPart(base));
    std::optional<FolderRef> movedTo;
    if (moves)
        movedTo = FolderRef::LookUp(rec.strDir.path() + base.substr(0, nameStart));
    const FolderRef& folder = moves ? *movedTo : rec.strDir;
    const std::string_view baseName = std::string_view(base).substr(nameStart);
    std::string name;
    name.reserve(baseName.size() + 1 + rec.strExt.size());
    name += baseName;
    if (!rec.strExt.empty() || rec.bTrailingDot)
        name += '.';
    name += rec.strExt;

    // Whether a listed file holds the name is asked as the platform's file system would
    // take it: on Windows, whatever the letter case.
    const std::uint64_t folderHash = folder.hash();
    m_entryBytes.assign(reinterpret_cast<const char*>(&folderHash), sizeof folderHash);
    m_entryBytes += name;
    ToFileNameKey(m_entryBytes, sizeof folderHash);
    int holder = 0;
    std::string otherName;
    m_idsByEntry.any(std::hash<std::string>()(m_entryBytes), [&](int id) {
        const FILESTRUCT& other = m_records[static_cast<std::size_t>(indexOfId(id))];
        otherName.clear();
        AppendEntryName(other, otherName);
        if (!SameFileName(otherName, name) || !(entryFolder(other) == folder))
            return false;
        holder = id;
        return true;
    });
    return holder;
}

bool FileTable::appendUnlessListed(FILESTRUCT rec)
{
    if (!m_pathOnly.empty())
        adoptIdentity(rec.strDir);
    const std::uint64_t hash = entryHash(rec);
    const bool added = m_idsByEntry.insertUnlessAny(hash, rec.nID, [&](int id) {
        const FILESTRUCT& other = m_records[static_cast<std::size_t>(indexOfId(id))];
        return entryFolder(other) == entryFolder(rec) && SameEntryName(other, rec);
    });
    if (added)
        store(std::move(rec));
    return added;
}

// Everything of appending but the entry index.
void FileTable::store(FILESTRUCT&& rec)
{
    const int id = rec.nID;
    const auto slot = static_cast<std::size_t>(id);
    if (slot >= m_indexOfId.size())
        m_indexOfId.resize(slot + 1, -1);
    m_indexOfId[slot] = static_cast<int>(m_records.size());
    m_ids.hold(id);
    countIn(rec, +1);
    if (!rec.strDir.identity() && !rec.strDir.unseen()) {
        m_pathOnly[rec.strDir.pathKey()].push_back(id);
        m_lastAdopter.reset();
    }
    m_records.push_back(std::move(rec));
}

// A folder that was not there when files in it were listed by path has appeared: those
// records become its files, so each file stays one entry, whichever way it is reached.
void FileTable::adoptIdentity(const FolderRef& folder)
{
    if (!folder.identity() || (m_lastAdopter && *m_lastAdopter == folder))
        return;
    m_lastAdopter = folder;
    const auto waiting = m_pathOnly.find(FolderRef::PathKeyOf(folder.path()));
    if (waiting == m_pathOnly.end())
        return;
    for (const int id : waiting->second) {
        const int i = indexOfId(id);
        if (i < 0 || m_records[i].strDir.identity() || m_records[i].strDir.pathKey() != waiting->first)
            continue;
        const auto k = static_cast<std::size_t>(i);
        unindexEntry(k);
        countIn(m_records[k], -1);
        m_records[k].strDir = folder;
        countIn(m_records[k], +1);
        m_idsByEntry.insert(entryHash(m_records[k]), id);
    }
    m_pathOnly.erase(waiting);
}

void FileTable::setName(std::size_t i, std::string name)
{
    unindexEntry(i);
    FILESTRUCT& rec = m_records[i];
    rec.strName = std::move(name);
    // A "/" in the name moved the file: it is an entry of the folder the name leads to,
    // unless the name's folder part ("/", "./") leads back to its own.
    const std::size_t nameStart = NameStart(rec.strName);
    if (nameStart == 0 || LeadsToItsOwnFolder(FolderPart(rec.strName)))
        m_movedTo.erase(rec.nID);
    else
        m_movedTo.insert_or_assign(rec.nID, FolderRef::LookUp(rec.strDir.path() + rec.strName.substr(0, nameStart)));
    m_idsByEntry.insert(entryHash(rec), rec.nID);
}

void FileTable::setNewName(std::size_t i, std::string newName, int run)
{
    m_records[i].strNewName = std::move(newName);
    m_records[i].nNewNameRun = run;
}

void FileTable::forgetNewName(std::size_t i)
{
    std::string().swap(m_records[i].strNewName);
    m_records[i].nNewNameRun = 0;
}

void FileTable::removeAt(std::size_t i)
{
    unindexEntry(i);
    forget(i);
}

// A look-up in the entry index costs a cache miss in a table of tens of megabytes, and
// the name hashed again; a pass over the whole table costs about as much as an eighth of
// its records looked up one by one.
void FileTable::removeAll(std::span<const std::size_t> indexes)
{
    const bool onePass = indexes.size() * 8 >= size();
    for (const std::size_t i : indexes) {
        if (m_records[i].nID == 0)
            continue; // gone already
        if (onePass)
            forget(i);
        else
            removeAt(i);
    }
    if (onePass)
        m_idsByEntry.eraseWhere([this](int id) { return indexOfId(id) < 0; });
    // Closing the gaps costs a pass over the table: only once they outnumber the records
    // does it cost no more than the removals that made them.
    if (m_gaps > size())
        closeGaps();
}

void FileTable::forget(std::size_t i)
{
    countIn(m_records[i], -1);
    const int id = m_records[i].nID;
    m_movedTo.erase(id);
    m_ids.release(id);
    m_indexOfId[static_cast<std::size_t>(id)] = -1;
    m_records[i] = FILESTRUCT{};
    ++m_gaps;
}

void FileTable::closeGaps()
{
    if (m_gaps == 0)
        return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i].nID == 0)
            continue;
        if (i != kept)
            m_records[kept] = std::move(m_records[i]);
        m_indexOfId[static_cast<std::size_t>(m_records[kept].nID)] = static_cast<int>(kept);
        ++kept;
    }
    m_records.truncate(kept);
    m_gaps = 0;
}

void FileTable::removeFrom(std::size_t mark)
{
    while (m_records.size() > mark) {
        const std::size_t last = m_records.size() - 1;
        if (m_records[last].nID != 0)
            removeAt(last);
        m_records.pop_back();
        --m_gaps;
    }
}

void FileTable::clear()
{
    // Clear gives the memory back: a list of a million files holds hundreds of megabytes.
    m_records.clear();
    m_gaps = 0;
    m_indexOfId = {};
    m_ids.clear();
    m_idsByEntry.clear();
    m_groups = {};
    m_movedTo = {};
    m_pathOnly = {};
    m_lastAdopter.reset();
    m_crowdedGroups = 0;
    m_lastGroup = nullptr;
}

// The folder's hash, then the name on disk as the platform compares names (FileNameKey),
// joined in a buffer kept for it: this runs twice for every file added. Names that differ
// in case alone hash alike where case does not count, so idHoldingName finds them; the
// duplicate test still compares their bytes.
std::uint64_t FileTable::entryHash(const FILESTRUCT& rec) const
{
    const std::uint64_t folder = entryFolder(rec).hash();
    m_entryBytes.assign(reinterpret_cast<const char*>(&folder), sizeof folder);
    AppendEntryName(rec, m_entryBytes);
    ToFileNameKey(m_entryBytes, sizeof folder);
    return std::hash<std::string>()(m_entryBytes);
}

const FolderRef& FileTable::entryFolder(const FILESTRUCT& rec) const
{
    if (m_movedTo.empty())
        return rec.strDir;
    const auto moved = m_movedTo.find(rec.nID);
    return moved == m_movedTo.end() ? rec.strDir : moved->second;
}

std::size_t FileTable::FolderAndExtensionHash::operator()(const FolderAndExtension& key) const
{
    const std::uint64_t folder = key.folder.hash();
    return HashParts({std::string_view(reinterpret_cast<const char*>(&folder), sizeof folder), key.ext});
}

// A group is crowded from its second record on.
void FileTable::countIn(const FILESTRUCT& rec, int change)
{
    // Extensions that are one on this platform (SameFileName) are one group.
    std::string scratch;
    const std::string_view ext = FileNameKey(rec.strExt, scratch);
    const bool sameAsLast = m_lastGroup && m_lastGroup->first.ext == ext && m_lastGroup->first.folder == rec.strDir;
    if (!sameAsLast)
        m_lastGroup = &*m_groups.try_emplace(FolderAndExtension{rec.strDir, std::string(ext)}, 0).first;
    int& count = m_lastGroup->second;
    const bool wasCrowded = count >= 2;
    count += change;
    const bool isCrowded = count >= 2;
    if (isCrowded && !wasCrowded)
        ++m_crowdedGroups;
    else if (wasCrowded && !isCrowded)
        --m_crowdedGroups;
    if (count == 0) {
        m_groups.erase(m_groups.find(m_lastGroup->first));
        m_lastGroup = nullptr;
    }
}

void FileTable::unindexEntry(std::size_t i)
{
    m_idsByEntry.erase(entryHash(m_records[i]), m_records[i].nID);
}
