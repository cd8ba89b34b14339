#pragma once
#include "core/fs/FsCause.h"

// The cause that an errno value stands for; 0 is no failure.
FsCause CauseOfErrno(int err);
