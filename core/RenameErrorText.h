#pragma once
#include <string>

// Returns the message shown when a rename fails with this errno value.
std::string GetRenameErrorText(int nError);
