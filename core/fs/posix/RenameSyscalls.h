#pragma once

// The system calls behind the checked rename's handle operations (RenameCalls.cpp). Tests
// of this side swap them to fail any call on demand and to play file systems that this
// machine does not offer: ones that refuse the no-replace flag or have no hard links. The
// rename's looks at entries are the walk's (DirectorySyscalls.h). Every name is relative
// to a folder handle. Each returns 0 (or a descriptor), or -1 with errno set.
struct RenameSyscalls {
    int (*renameNoReplace)(int fromDir, const char* from, int toDir, const char* to); // renameat2, RENAME_NOREPLACE
    int (*rename)(int fromDir, const char* from, int toDir, const char* to);          // renameat
    int (*link)(int fromDir, const char* from, int toDir, const char* to);            // linkat, links not followed
    int (*unlink)(int dir, const char* name);                                         // unlinkat of a file
    int (*openFolder)(int dir, const char* path, int flags);                          // openat of a folder
};

// The calls of the running system.
RenameSyscalls SystemRenameSyscalls();

// The rename's handle operations use calls from now on; returns the ones it used until now.
RenameSyscalls UseRenameSyscalls(const RenameSyscalls& calls);

// The system call behind ExchangeEntries (renameat2 with RENAME_EXCHANGE); tests swap it to
// play file systems without it and to fail it on demand. Returns 0, or -1 with errno set.
using ExchangeSyscall = int (*)(int dirA, const char* a, int dirB, const char* b);
ExchangeSyscall SystemExchangeSyscall();
// ExchangeEntries uses call from now on; returns the one it used until now.
ExchangeSyscall UseExchangeSyscall(ExchangeSyscall call);
