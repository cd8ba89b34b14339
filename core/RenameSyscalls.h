#pragma once
#include <sys/stat.h>

// The system calls behind RenameNoReplace, and the one place where tests reach into it:
// they swap them to fail any call on demand and to play file systems that this machine
// does not offer: ones that refuse the no-replace flag, have no hard links or fold letter
// case. Each returns 0, or -1 with errno set.
struct RenameSyscalls {
    int (*renameNoReplace)(const char* from, const char* to); // renameat2 with RENAME_NOREPLACE
    int (*rename)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*lstat)(const char* path, struct stat* st);
};

// The calls of the running system.
RenameSyscalls SystemRenameSyscalls();

// RenameNoReplace uses calls from now on; returns the ones it used until now.
RenameSyscalls UseRenameSyscalls(const RenameSyscalls& calls);
