#pragma once
#include <string>
#include <vector>
#include <windows.h>

// Drops these paths on the window, in this order, as Explorer does: a WM_DROPFILES posted
// with a drop handle made as the shell makes one (DROPFILES, then each path in UTF-16 and
// an empty one after the last). False when the handle could not be made or posted.
bool PostDrop(HWND window, const std::vector<std::string>& paths);
