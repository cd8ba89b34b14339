#pragma once
#include "core/listing/FileRecord.h"
#include "core/listing/FileTable.h"
#include <span>

// True when both records lie in the same directory, get the same new name and have the
// same extension, and that new name still holds a "%s" token. Names and extensions are
// the same as the platform's file names are (SameFileName): on Windows letter case does
// not tell them apart.
bool IsConflict(const FILESTRUCT& a, const FILESTRUCT& b);

// True when any two of the records conflict. The names that still hold "%s" are hashed
// and spread over buckets; only names whose hashes meet in a bucket are compared, so a
// preview over a million rows stays linear.
bool HasConflict(std::span<const FILESTRUCT> records);

// The same over a table's records, where the new names may hold "%name": two records meet
// when their new names are equal once each has its present name put in, and both still
// hold a "%s" of their own (a "%s" in a present name is part of that name, not a token).
bool HasConflictWithPresentNames(const FileTable& files);
bool HasConflictWithPresentNames(std::span<const FILESTRUCT> records);
