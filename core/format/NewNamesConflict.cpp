#include "core/format/NewNamesConflict.h"
#include "core/format/FormatTokens.h"
#include "core/format/NameToken.h"
#include "core/text/HashParts.h"
#include "core/text/NameCase.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The name a record will have: its new name with its present name put in.
std::string FinalName(const FILESTRUCT& r)
{
    return WithPresentName(r.strNewName, r.strName);
}

// Names that are one name on this platform (see SameFileName) hash alike.
std::uint64_t NewPathHash(const FILESTRUCT& r)
{
    const std::uint64_t folder = r.strDir.hash();
    std::string nameScratch;
    std::string extScratch;
    return HashParts({FileNameKey(FinalName(r), nameScratch),
                      std::string_view(reinterpret_cast<const char*>(&folder), sizeof folder),
                      FileNameKey(r.strExt, extScratch)});
}

bool SameNewPath(const FILESTRUCT& a, const FILESTRUCT& b)
{
    return a.strDir == b.strDir && SameFileName(a.strExt, b.strExt) && SameFileName(FinalName(a), FinalName(b));
}

// Every record of the table by its new name; a gap has none, so it meets no one.
bool AnyNewNamesMeet(const FileTable& files)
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
    entries.reserve(files.slotCount());
    for (std::size_t i = 0; i < files.slotCount(); ++i)
        if (HasStringToken(files[i].strNewName))
            entries.push_back({NewPathHash(files[i]), static_cast<std::uint32_t>(i)});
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

    for (std::size_t b = 0; b + 1 < starts.size(); ++b)
        for (std::uint32_t i = starts[b]; i < starts[b + 1]; ++i)
            for (std::uint32_t j = i + 1; j < starts[b + 1]; ++j)
                if (byBucket[i].hash == byBucket[j].hash
                    && SameNewPath(files[byBucket[i].index], files[byBucket[j].index]))
                    return true;
    return false;
}

// Why the names differ. Take the tokens as a left-to-right scan of the format finds them,
// with fixed text between them. On row n a token's number is X + n >= 0 (no wrap), written
// with at least one digit, or at least Y of them, so it is never empty. A number holds
// only digits and "%counter" holds none, so no number joins the text around it into a
// new token, and the scan's tokens are exactly the ones expanded. Each number's length
// grows with n and never shrinks. For rows a < b: if the names' lengths differ, so do
// the names; if they are equal, every number has the same length on both rows, so every
// number starts at the same place in both, and the first token's numbers, X + a and
// X + b, written with the same number of digits, differ.
//
// True when the format holds at least one counter and none of its counters can come out
// empty ("%counter." on the top row) or wrap past the largest number on rows 0 to
// rows - 1.
bool CountersTellRowsApart(std::string_view format, int rows)
{
    const auto lastRow = static_cast<std::uint64_t>(rows > 0 ? rows - 1 : 0);
    bool found = false;
    for (std::size_t p = FindToken(format, FormatToken::Counter); p != std::string_view::npos;
         p = FindToken(format, FormatToken::Counter, p)) {
        const CounterArguments counter = ReadCounterArguments(format, p + SpellingOf(FormatToken::Counter).size());
        if (counter.start > kMaxCounterStart - lastRow)
            return false;
        if (counter.start == 0 && counter.hasMinDigits && counter.minDigits == 0)
            return false;
        found = true;
        p = counter.end;
    }
    return found;
}

} // namespace

bool NewNamesConflict(const FileTable& files, std::string_view format, int rows, const BringNewNameUpToDate& update)
{
    // "%name" makes every row's name its own: only the names can tell.
    if (!HasNameToken(format)) {
        if (!HasCounter(format))
            return HasStringToken(format) && files.hasSharedFolderAndExtension();
        if (CountersTellRowsApart(format, rows))
            return false;
    }
    for (int row = 0; row < rows; ++row)
        update(row);
    return AnyNewNamesMeet(files);
}
