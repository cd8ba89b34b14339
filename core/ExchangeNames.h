#pragma once
#include "core/DirectoryReader.h"
#include <string>

// Gives the entry a (in the folder handle dirA) the name b (in dirB) and the entry b the
// name a in one atomic step, so no moment exists in which either name is free or a file
// has a third name. Each entry must still be the file stamped for it (else ENOENT), and
// folders are never moved (EISDIR). A "/" in a name leads into sub-folders reached without
// following any link. Returns 0 or an errno value; ENOSYS, EINVAL or EOPNOTSUPP (see
// ExchangeUnsupported) where the kernel or the file system cannot.
int ExchangeAt(int dirA, const std::string& a, const EntryStamp& atA, int dirB, const std::string& b,
               const EntryStamp& atB);
bool ExchangeUnsupported(int error);

// The system call behind ExchangeAt (renameat2 with RENAME_EXCHANGE); tests swap it to
// play file systems without it and to fail it on demand. Returns 0, or -1 with errno set.
using ExchangeSyscall = int (*)(int dirA, const char* a, int dirB, const char* b);
ExchangeSyscall SystemExchangeSyscall();
// ExchangeAt uses call from now on; returns the one it used until now.
ExchangeSyscall UseExchangeSyscall(ExchangeSyscall call);
