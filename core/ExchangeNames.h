#pragma once
#include "core/FILESTRUCT.h"
#include <string>

// Gives the file at path a the name b and the file at b the name a in one atomic step, so
// no moment exists in which either name is free or a file has a third name. Folders are
// never moved: EISDIR when either is one. Returns 0 or an errno value; ENOSYS, EINVAL or
// EOPNOTSUPP (see ExchangeUnsupported) where the kernel or the file system cannot.
int ExchangeNames(const std::string& a, const std::string& b);
bool ExchangeUnsupported(int error);

// The files of two records trade their present names (strName); the records are left to
// the caller.
int ExchangeRecordFiles(const FILESTRUCT& a, const FILESTRUCT& b);

// The system call behind ExchangeNames (renameat2 with RENAME_EXCHANGE); tests swap it to
// play file systems without it and to fail it on demand. Returns 0, or -1 with errno set.
using ExchangeSyscall = int (*)(const char* a, const char* b);
ExchangeSyscall SystemExchangeSyscall();
// ExchangeNames uses call from now on; returns the one it used until now.
ExchangeSyscall UseExchangeSyscall(ExchangeSyscall call);
