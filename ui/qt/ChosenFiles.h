#pragma once
#include <QString>
#include <string>

// A file the file dialog gave as text, as the exact bytes of its path on disk.
struct DiskPath {
    std::string bytes;
    // Several entries of one folder read as this text (names that are not valid UTF-8
    // decode with replacement characters), so the text does not say which was chosen.
    bool ambiguous = false;
};

// Finds the bytes of a path that a Qt dialog returned. Text turns every byte sequence
// that is not valid UTF-8 into U+FFFD, so where a part of the path holds U+FFFD, the
// folder is read and the one entry that reads as that text is taken; a look-alike is
// never taken for it.
DiskPath DiskPathOf(const QString& path);
