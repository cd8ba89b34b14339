#pragma once
#include "core/FILESTRUCT.h"
#include <span>

// True when both records lie in the same directory, get the same new name and have the
// same extension, and that new name still holds a "%s" token.
bool IsConflict(const FILESTRUCT& a, const FILESTRUCT& b);

// True when any two of the records conflict. The names that still hold "%s" are hashed
// and spread over buckets; only names whose hashes meet in a bucket are compared, so a
// preview over a million rows stays linear.
bool HasConflict(std::span<const FILESTRUCT> records);
