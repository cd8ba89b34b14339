#pragma once
#include <dirent.h>
#include <sys/stat.h>

// The system calls behind the directory walk. Tests swap them to make a folder that
// cannot be opened, a read that breaks off, or a stat that fails. Each behaves as the
// system's: a null result or -1, with errno set.
struct DirectorySyscalls {
    DIR* (*opendir)(const char* path);
    dirent* (*readdir)(DIR* dir);
    int (*stat)(const char* path, struct stat* st);
    int (*lstat)(const char* path, struct stat* st);
};

// The calls of the running system.
DirectorySyscalls SystemDirectorySyscalls();

// The directory walk uses calls from now on; returns the ones it used until now.
DirectorySyscalls UseDirectorySyscalls(const DirectorySyscalls& calls);
