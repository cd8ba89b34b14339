#pragma once
#include <dirent.h>

// The one system call of this side that its own tests replace: the read of a folder's
// next entry. A read that breaks off after some entries (a failing disk, a network file
// system that goes away) cannot be brought about on purpose, and what the reads give then
// is decided here (DirectoryReader.cpp). Every other fault the tests play is played at the
// seam (FileSystemCalls.h). Behaves as readdir(3): null at the end, or with errno set.
using ReadEntryCall = dirent* (*)(DIR* dir);

// The directory reads use call from now on; returns the one they used until now.
ReadEntryCall UseReadEntryCall(ReadEntryCall call);
