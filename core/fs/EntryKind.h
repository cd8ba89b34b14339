#pragma once
#include "core/fs/FileIdentity.h"
#include <cstdint>

// What a directory entry is, as a look at the entry itself (links not followed) tells.
enum class EntryKind : std::uint8_t { Unknown, File, Directory, Link, Fifo, Socket, CharDevice, BlockDevice };

// What a look at an entry finds: which file it is, its kind, and how many names the file
// has (hard links).
struct EntryInfo {
    FileIdentity identity;
    EntryKind kind = EntryKind::Unknown;
    std::uint64_t names = 0;
};
