#pragma once
#include <string>
#include <string_view>

// Win32 speaks UTF-16; the dialog speaks bytes, which on Windows are WTF-8, so a name with
// a lone surrogate that another program made still round-trips exactly.
std::wstring Wide(std::string_view bytes);
std::string Bytes(std::wstring_view text);
