#pragma once
#include "core/fs/FsCause.h"
#include "core/listing/FileTable.h"
#include <cstddef>
#include <span>
#include <string>
#include <vector>

// Names that pass round a ring of listed files (a swap, a rotation): each member's file
// is to take the present name of the next member's file, the last one's the first one's.
struct RingMove {
    std::size_t index;  // the member's record in the table
    std::string target; // the base name it is to take
};

struct RingOutcome {
    FsCause error = FsCause::None; // None when every member has its target
    std::size_t failed = 0;        // else the member (position in the ring) whose rename failed
    // Members whose file could not be given its name back after the failure: each one's
    // record holds the name its file has now (for the first member it may be a swap
    // name); the members before them in the ring may have their targets.
    std::vector<std::size_t> stranded;
};

// Renames the ring's files and their records. Where the file system can exchange two
// names, a ring of k takes k - 1 atomic exchanges and no file ever has a third name;
// elsewhere the first member steps aside to its swap name (SwapBase), the others follow
// round from the last, and the first takes its target. A failure gives every member its
// name back before it returns. Nothing is ever replaced. Each rename goes through held.
RingOutcome CloseRing(FileTable& files, std::span<const RingMove> ring, HeldFolder& held);

// The name that marks a file stepping aside: the base name with ".quillfold-swap" added
// (before the extension, which the file keeps), or for attempt 1, 2, ... with a number
// before it. A name that would outgrow nameMax bytes on disk is shortened at the end of
// its base, never inside a UTF-8 sequence, and always carries a number.
std::string SwapBase(const FILESTRUCT& rec, int attempt, std::size_t nameMax);
inline constexpr char kSwapMark[] = ".quillfold-swap";
