#pragma once
#include "core/fs/EntryKind.h"
#include "core/fs/FsCause.h"
#include <string>

// The file system as the core uses it, in the core's own terms. Each platform defines
// these once (core/fs/<platform>/), and the build takes the platform's sources.

// Looks at the entry name in the folder that the handle dir holds, links not followed.
FsCause LookAtEntry(int dir, const std::string& name, EntryInfo& out);
