#pragma once
#include <string>
#include <string_view>

// Names inside are WTF-8 bytes (core/text/Wtf8.h); the system's are UTF-16.
std::wstring Wide(std::string_view wtf8);
std::string Narrow(std::wstring_view utf16);

// The extended-length form (\\?\C:\..., \\?\UNC\server\share\...) of a path, which the
// system takes at any length and exactly as spelt. An absolute path of plain components
// is only prefixed, so a real name ending in a dot or a space is still reached; a relative
// one, or one with "." or ".." in it, is first made whole by the system's own rules.
// Empty when the path cannot be made whole.
std::wstring ExtendedPath(std::string_view path);

// The name that Windows' path rules make of a name given in a path: without the dots and
// spaces it ends with ("README." names README), unless nothing else is left.
std::string_view WindowsName(std::string_view name);

// A path the system gave (\\?\C:\a, \\?\UNC\s\share\a) as people write it, ending with
// a separator: C:\a\, \\s\share\a\.
std::string PlainFolderPath(std::wstring_view systemPath);
