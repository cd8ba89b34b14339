#pragma once
#include <cstdint>

// Which file an entry is, as the platform numbers files: the volume that holds it and the
// file's number there (on Linux the device and the inode number; on Windows the volume's
// serial number and the file index). The core compares and hashes it and reads nothing
// else into it, but that a file number of 0 tells nothing: some file systems give 0.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
    // Any order will do for sets and maps of files.
    bool operator<(const FileIdentity& other) const
    {
        return volume != other.volume ? volume < other.volume : file < other.file;
    }
};
