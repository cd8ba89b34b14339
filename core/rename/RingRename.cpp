#include "core/rename/RingRename.h"
#include "core/fs/ExchangeNames.h"
#include "core/fs/FileSystem.h"
#include "core/listing/FileRecord.h"
#include "core/text/PathText.h"

namespace {

constexpr int kSwapAttempts = 100;

std::size_t NameMaxOf(const FILESTRUCT& rec)
{
    return LongestNameIn(rec.strDir.path());
}

const FILESTRUCT& At(const FileTable& files, const RingMove& move)
{
    return files[move.index];
}

// k - 1 exchanges, each between the first member's name, where the file still to be
// placed waits, and the next member's name. The records keep their names until every
// exchange is done, so each exchange goes between the two records' present names. Undone
// in reverse order on a failure.
RingOutcome ExchangeRound(FileTable& files, std::span<const RingMove> ring, std::span<const std::string> names,
                          HeldFolder& held)
{
    RingOutcome out;
    const FILESTRUCT& first = At(files, ring[0]);
    std::size_t done = 0;
    for (std::size_t t = 1; t < ring.size(); ++t) {
        const FILESTRUCT& next = At(files, ring[t]);
        // The first name holds the file the exchange before put there.
        out.error = ExchangeRecordFiles(first, At(files, ring[t - 1]).stEntry, next, next.stEntry, held);
        if (out.error != FsCause::None) {
            out.failed = t - 1;
            break;
        }
        done = t;
    }
    if (out.error == FsCause::None) {
        for (const RingMove& move : ring)
            files.setName(move.index, move.target);
        return out;
    }
    while (done > 0) {
        const FILESTRUCT& next = At(files, ring[done]);
        if (ExchangeRecordFiles(first, next.stEntry, next, At(files, ring[done - 1]).stEntry, held) != FsCause::None)
            break;
        --done;
    }
    if (done == 0)
        return out;
    // The exchanges up to `done` stand: the members before it have their targets, and
    // member `done` has the first member's old name, which its record takes where the
    // same base name gives it (same folder, same extension).
    for (std::size_t p = 0; p < done; ++p)
        files.setName(ring[p].index, ring[p].target);
    const FILESTRUCT& keeper = At(files, ring[done]);
    if (keeper.strDir == first.strDir && DiskName(keeper, names[0]) == DiskName(first, names[0]))
        files.setName(ring[done].index, names[0]);
    out.stranded.push_back(done);
    return out;
}

// Gives the members from `from` to the last their old names back, in that order (each
// takes the name the one before it has just left), then the first member.
void StepBack(FileTable& files, std::span<const RingMove> ring, std::span<const std::string> names, std::size_t from,
              HeldFolder& held, RingOutcome& out)
{
    for (std::size_t q = from; q <= ring.size(); ++q) {
        const std::size_t p = q % ring.size();
        if (!RenameRecordTo(At(files, ring[p]), names[p], held).failed())
            files.setName(ring[p].index, names[p]);
        else
            out.stranded.push_back(p);
    }
}

RingOutcome SwapRound(FileTable& files, std::span<const RingMove> ring, std::span<const std::string> names,
                      HeldFolder& held)
{
    RingOutcome out;
    const std::size_t nameMax = NameMaxOf(At(files, ring[0]));
    FsCause cause = FsCause::Exists;
    for (int attempt = 0; attempt < kSwapAttempts && cause == FsCause::Exists; ++attempt) {
        std::string swap = SwapBase(At(files, ring[0]), attempt, nameMax);
        cause = RenameRecordTo(At(files, ring[0]), swap, held).error;
        if (cause == FsCause::None)
            files.setName(ring[0].index, std::move(swap));
    }
    if (cause != FsCause::None)
        return {cause, 0, {}};
    for (std::size_t p = ring.size() - 1; p >= 1; --p) {
        out.error = RenameRecordTo(At(files, ring[p]), ring[p].target, held).error;
        if (out.error != FsCause::None) {
            out.failed = p;
            StepBack(files, ring, names, p + 1, held, out);
            return out;
        }
        files.setName(ring[p].index, ring[p].target);
    }
    out.error = RenameRecordTo(At(files, ring[0]), ring[0].target, held).error;
    if (out.error != FsCause::None) {
        out.failed = 0;
        StepBack(files, ring, names, 1, held, out);
        return out;
    }
    files.setName(ring[0].index, ring[0].target);
    return out;
}

// Cuts bytes off the end of s until it is at most size bytes, not inside a UTF-8 sequence.
void CutTo(std::string& s, std::size_t size)
{
    if (s.size() <= size)
        return;
    std::size_t end = size;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    s.resize(end);
}

} // namespace

RingOutcome CloseRing(FileTable& files, std::span<const RingMove> ring, HeldFolder& held)
{
    std::vector<std::string> names;
    names.reserve(ring.size());
    for (const RingMove& move : ring)
        names.push_back(At(files, move).strName);
    RingOutcome out = ExchangeRound(files, ring, names, held);
    if (out.error != FsCause::None && out.failed == 0 && out.stranded.empty() && ExchangeUnsupported(out.error))
        out = SwapRound(files, ring, names, held);
    return out;
}

std::string SwapBase(const FILESTRUCT& rec, int attempt, std::size_t nameMax)
{
    const std::string number = attempt > 0 ? "." + std::to_string(attempt) : std::string();
    std::string base = rec.strName;
    const std::size_t component = NameStart(base);
    const std::size_t extension = rec.strExt.empty() && !rec.bTrailingDot ? 0 : 1 + rec.strExt.size();
    const std::size_t tail = sizeof kSwapMark - 1 + extension;
    if (base.size() - component + number.size() + tail <= nameMax)
        return base + number + kSwapMark;
    // Too long: shorten the base and number it, the first attempt with 1.
    const std::string counted = "." + std::to_string(attempt + 1);
    const std::size_t room = nameMax > counted.size() + tail ? nameMax - counted.size() - tail : 0;
    std::string kept = base.substr(component);
    CutTo(kept, room);
    return base.substr(0, component) + kept + counted + kSwapMark;
}
