#pragma once
#include "core/listing/FileRecord.h"
#include "core/listing/IdAllocator.h"
#include "core/listing/PathIndex.h"
#include "core/listing/StableStore.h"
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

// The file records in the order in which they were added, with the indexes that keep
// every lookup the dialog makes O(1) on average: id to record index, the ids in use,
// and the records by directory entry, that is folder and name on disk (the duplicate
// test).
//
// The records are read-only to callers: the folder, the name, the extension, the trailing
// dot and the id are keys of the indexes, so each change goes through a setter that keeps
// them right (setName), and the preview's own fields, which no index reads, through theirs.
//
// A record never moves as the table grows. Removing a record leaves a gap, so that
// removing many records one by one costs no more than removing them at once; an index
// stays valid until closeGaps() or clear().
class FileTable {
public:
    std::size_t size() const { return m_records.size() - m_gaps; }
    bool empty() const { return size() == 0; }
    // Indexes run below slotCount(), in the order in which the records were added; a gap reads
    // as a record with nID 0.
    std::size_t slotCount() const { return m_records.size(); }
    const FILESTRUCT& operator[](std::size_t i) const { return m_records[i]; }
    // Closes the gaps, so that indexes run from 0 to size() - 1 again; it moves the
    // records behind each gap down, keeping their order.
    void closeGaps();

    // Index of the record with this id, or -1.
    int indexOfId(int id) const;
    // Smallest id, size() + 1 or greater, that no record holds: the id of the next record.
    int nextId() const;
    // True when a record names the same directory entry: the same folder (see FolderRef)
    // and the same name on disk, byte for byte. Two hard links are two entries.
    bool containsEntry(const FILESTRUCT& rec) const;
    // The id of the record whose file is the entry that rec's file would be under the base
    // name base (the same folder and name on disk, as containsEntry tells them, except that
    // names are compared as the platform does, SameFileName: on Windows "img_2" is held by
    // the file "IMG_2"), or 0.
    int idHoldingName(const FILESTRUCT& rec, const std::string& base) const;
    // True when two records lie in the same folder and have the same extension (the same
    // as file names are, SameFileName): with one new name for all, as a format without
    // counters gives, they would meet.
    bool hasSharedFolderAndExtension() const { return m_crowdedGroups > 0; }

    // Appends the record, whose nID is already chosen and unique, unless containsEntry(rec);
    // false when it was listed already.
    bool appendUnlessListed(FILESTRUCT rec);
    void setName(std::size_t i, std::string name);
    // Gives record i the new name that the preview run numbered run made for it.
    void setNewName(std::size_t i, std::string newName, int run);
    // Lets go of record i's new name (memory included) until the preview makes it again.
    void forgetNewName(std::size_t i);
    // Removes record i; the records after it keep their order.
    void removeAt(std::size_t i);
    // Removes the records at these indexes, as removeAt one by one would. Many records go
    // in one pass over the entry index instead of a look-up each. Where the gaps then
    // outnumber the records, they are closed.
    void removeAll(std::span<const std::size_t> indexes);
    void clear();
    // Where the records end now; removeFrom(mark) takes back every record appended since
    // (the mark is an index: it holds until closeGaps() or clear()).
    std::size_t mark() const { return m_records.size(); }
    void removeFrom(std::size_t mark);

private:
    struct FolderAndExtension {
        FolderRef folder;
        std::string ext;
        bool operator==(const FolderAndExtension&) const = default;
    };
    struct FolderAndExtensionHash {
        std::size_t operator()(const FolderAndExtension& key) const;
    };

    std::uint64_t entryHash(const FILESTRUCT& rec) const;
    // The folder that holds the record's file, as its entry is known by.
    const FolderRef& entryFolder(const FILESTRUCT& rec) const;
    bool containsEntry(const FILESTRUCT& rec, std::uint64_t hash) const;
    void store(FILESTRUCT&& rec);
    void unindexEntry(std::size_t i);
    // Everything of removing record i but the entry index.
    void forget(std::size_t i);
    void countIn(const FILESTRUCT& rec, int change);
    void adoptIdentity(const FolderRef& folder);

    StableStore<FILESTRUCT> m_records; // a gap is a record with nID 0
    std::size_t m_gaps = 0;
    std::vector<int> m_indexOfId; // by id; -1 where no record holds it
    IdAllocator m_ids;
    PathIndex m_idsByEntry;
    // Records by folder and extension, and how many of those groups hold two or more.
    std::unordered_map<FolderAndExtension, int, FolderAndExtensionHash> m_groups;
    std::size_t m_crowdedGroups = 0;
    // The group the last record counted went to: files come folder by folder.
    std::pair<const FolderAndExtension, int>* m_lastGroup = nullptr;
    mutable std::string m_entryBytes;
    // By id, for the records whose name holds a "/": the folder their file was moved to.
    std::unordered_map<int, FolderRef> m_movedTo;
    // The ids of records whose folder was not there when they were listed, by the folder's
    // path key: when a folder of that path is listed, they become its files.
    std::unordered_map<std::string, std::vector<int>> m_pathOnly;
    std::optional<FolderRef> m_lastAdopter; // the last folder checked against m_pathOnly
};
