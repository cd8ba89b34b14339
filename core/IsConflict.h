#pragma once
#include "core/FILESTRUCT.h"
#include <span>

// True when both records lie in the same directory, get the same new name and have the
// same extension, and that new name still holds a "%s" token.
bool IsConflict(const FILESTRUCT& a, const FILESTRUCT& b);

// True when any two of the records conflict. One pass with a hash set, so a preview
// over a million rows stays linear.
bool HasConflict(std::span<const FILESTRUCT> records);
