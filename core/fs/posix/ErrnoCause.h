#pragma once
#include "core/fs/FsCause.h"

// The cause that an errno value stands for; 0 is no failure.
FsCause CauseOfErrno(int err);

// The cause that renameat2's error stands for when it was asked not to replace: EINVAL is
// then a file system that does not know the flag (some FUSE and network file systems), so
// the rename must find another way.
FsCause CauseOfNoReplaceErrno(int err);

// The error that an open of a folder on the way along a path stands for: a look found a
// folder there, so ENOENT or ENOTDIR say that it changed in between or would not let
// itself be opened (EAGAIN), not that there is none.
int FailedStepErrno(int err);
