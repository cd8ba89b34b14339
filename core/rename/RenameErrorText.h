#pragma once
#include "core/fs/FsCause.h"
#include <string>

// Returns the message shown when a rename fails for this cause.
std::string GetRenameErrorText(FsCause cause);

// Returns the message shown when another process swapped something in for a file during
// its rename and that could not be moved back: path says where it now is.
std::string GetStrandedEntryText(const std::string& path);
