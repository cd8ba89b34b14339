#pragma once
#include <dirent.h>
#include <sys/stat.h>

// The system calls behind the directory walk and the reaching of folders. Tests swap them
// to make a folder that cannot be opened, a read that breaks off, or a look that fails.
// Each behaves as the system's: a null result or -1, with errno set.
struct DirectorySyscalls {
    int (*openat)(int dir, const char* path, int flags); // flags as open(2); no mode
    dirent* (*readdir)(DIR* dir);
    // fstatat(2); with AT_SYMLINK_NOFOLLOW a look at the entry itself, else where it leads.
    int (*fstatat)(int dir, const char* path, struct stat* st, int flags);
};

// The calls of the running system.
DirectorySyscalls SystemDirectorySyscalls();

// The directory walk uses calls from now on; returns the ones it used until now.
DirectorySyscalls UseDirectorySyscalls(const DirectorySyscalls& calls);

// The calls in use, for the code that reaches folders on the walk's behalf.
const DirectorySyscalls& DirectoryCalls();
