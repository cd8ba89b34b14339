#pragma once
#include "core/fs/DirectoryReader.h"
#include "core/fs/FsCause.h"
#include <string>

// Gives the entry a (in the folder handle dirA) the name b (in dirB) and the entry b the
// name a in one atomic step, so no moment exists in which either name is free or a file
// has a third name. Each entry must still be the file stamped for it (else NotFound), and
// folders are never moved (IsFolder). A "/" in a name leads into sub-folders reached
// without following any link. ExchangeUnsupported tells the causes of a kernel or a file
// system that cannot.
FsCause ExchangeAt(const FolderHandle& dirA, const std::string& a, const EntryStamp& atA, const FolderHandle& dirB,
                   const std::string& b, const EntryStamp& atB);
bool ExchangeUnsupported(FsCause cause);
