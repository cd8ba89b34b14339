#include "core/format/IsConflict.h"
#include "core/format/ApplyCounters.h"
#include "core/format/NameToken.h"
#include "core/text/HashParts.h"
#include "core/text/NameCase.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Names that are one name on this platform (see SameFileName) hash alike.
std::uint64_t NewPathHash(const FILESTRUCT& r, std::string_view newName)
{
    const std::uint64_t folder = r.strDir.hash();
    std::string nameScratch;
    std::string extScratch;
    return HashParts({FileNameKey(newName, nameScratch),
                      std::string_view(reinterpret_cast<const char*>(&folder), sizeof folder),
                      FileNameKey(r.strExt, extScratch)});
}

bool SameNewPath(const FILESTRUCT& a, std::string_view newNameA, const FILESTRUCT& b, std::string_view newNameB)
{
    return a.strDir == b.strDir && SameFileName(a.strExt, b.strExt) && SameFileName(newNameA, newNameB);
}

// The name each record will have: its new name with "%name" put in, or the new name itself
// where no "%name" is in play.
struct PlainNames {
    const std::string& operator()(const FILESTRUCT& r) const { return r.strNewName; }
};
struct NamesWithPresentName {
    std::string operator()(const FILESTRUCT& r) const { return WithPresentName(r.strNewName, r.strName); }
};

// The records of a table by index, its gaps among them: a gap has no new name.
struct TableSlots {
    const FileTable& files;
    std::size_t size() const { return files.slotCount(); }
    const FILESTRUCT& operator[](std::size_t i) const { return files[i]; }
};

template <typename Records, typename NewNameOf>
bool AnyConflict(const Records& records, NewNameOf newNameOf)
{
    // Only names that still hold "%s" can conflict, and only when their hashes meet.
    // The hashes are spread over buckets by their top bits in two sequential passes, so a
    // million rows on every keystroke cost no sort and no allocation per row; within a
    // bucket (a handful of hashes) equal hashes are compared in full.
    struct Entry {
        std::uint64_t hash;
        std::uint32_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        if (HasStringToken(records[i].strNewName))
            entries.push_back({NewPathHash(records[i], newNameOf(records[i])), static_cast<std::uint32_t>(i)});
    if (entries.size() < 2)
        return false;

    const int bits = std::max(1, static_cast<int>(std::bit_width(entries.size())) - 3);
    const auto bucketOf = [bits](std::uint64_t hash) { return static_cast<std::size_t>(hash >> (64 - bits)); };
    std::vector<std::uint32_t> starts((std::size_t{1} << bits) + 1, 0);
    for (const Entry& e : entries)
        ++starts[bucketOf(e.hash) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    std::vector<Entry> byBucket(entries.size());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (const Entry& e : entries)
        byBucket[next[bucketOf(e.hash)]++] = e;

    const auto same = [&](const FILESTRUCT& a, const FILESTRUCT& b) {
        return SameNewPath(a, newNameOf(a), b, newNameOf(b));
    };
    for (std::size_t b = 0; b + 1 < starts.size(); ++b)
        for (std::uint32_t i = starts[b]; i < starts[b + 1]; ++i)
            for (std::uint32_t j = i + 1; j < starts[b + 1]; ++j)
                if (byBucket[i].hash == byBucket[j].hash
                    && same(records[byBucket[i].index], records[byBucket[j].index]))
                    return true;
    return false;
}

} // namespace

bool IsConflict(const FILESTRUCT& a, const FILESTRUCT& b)
{
    return SameNewPath(a, a.strNewName, b, b.strNewName) && HasStringToken(a.strNewName)
        && HasStringToken(b.strNewName);
}

bool HasConflict(std::span<const FILESTRUCT> records)
{
    return AnyConflict(records, PlainNames{});
}

bool HasConflictWithPresentNames(const FileTable& files)
{
    return AnyConflict(TableSlots{files}, NamesWithPresentName{});
}

bool HasConflictWithPresentNames(std::span<const FILESTRUCT> records)
{
    return AnyConflict(records, NamesWithPresentName{});
}
