#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

// Makes or overwrites the file with exactly these bytes; false, with errno set, when it
// could not be written.
bool WriteFile(const std::string& path, std::string_view content);

// What the file holds, byte for byte; nothing when it cannot be read.
std::optional<std::string> TryReadFile(const std::string& path);
// The same, with a file that cannot be read taken as empty.
std::string ReadFile(const std::string& path);

// True when the path names anything at all, a dangling link included.
bool PathExists(const std::string& path);

// The entries directly in a folder, by name, each with what it holds (read through links).
std::map<std::string, std::string> ReadFolder(const std::string& path);
