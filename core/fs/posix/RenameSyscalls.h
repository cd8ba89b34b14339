#pragma once
#include <sys/stat.h>

// The system calls behind RenameNoReplace, and the one place where tests reach into it:
// they swap them to fail any call on demand and to play file systems that this machine
// does not offer: ones that refuse the no-replace flag, have no hard links or fold letter
// case. Every name is relative to a folder handle. Each returns 0 (or a descriptor), or
// -1 with errno set.
struct RenameSyscalls {
    int (*renameNoReplace)(int fromDir, const char* from, int toDir, const char* to); // renameat2, RENAME_NOREPLACE
    int (*rename)(int fromDir, const char* from, int toDir, const char* to);          // renameat
    int (*link)(int fromDir, const char* from, int toDir, const char* to);            // linkat, links not followed
    int (*unlink)(int dir, const char* name);                                         // unlinkat of a file
    int (*lstat)(int dir, const char* name, struct stat* st);                         // fstatat, links not followed
    int (*openFolder)(int dir, const char* path, int flags);                          // openat of a folder
};

// The calls of the running system.
RenameSyscalls SystemRenameSyscalls();

// RenameNoReplace uses calls from now on; returns the ones it used until now.
RenameSyscalls UseRenameSyscalls(const RenameSyscalls& calls);
