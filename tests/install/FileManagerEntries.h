#pragma once
#include <string>

// The menu entries of the file managers, as installed beneath a share folder (such as
// /usr/share), relative to it: Thunar's Send To, a Dolphin service menu, a Nemo action.
std::string ThunarSendToPath();
std::string DolphinServiceMenuPath();
std::string NemoActionPath();

// Checks, as GoogleTest expectations, that the desktop entry and each file manager's entry
// beneath share hand Quillfold every selected file and folder, and that none of them can
// make Quillfold the program that opens a type.
void ExpectFileManagerEntries(const std::string& share);
