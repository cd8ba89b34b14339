#pragma once
#include "core/fs/FsCause.h"

#include <windows.h>

// The core's cause for a Win32 error code (GetLastError) and for an NT status.
FsCause CauseOfWin32Error(DWORD error);
FsCause CauseOfStatus(LONG status);
