#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The few calls of the test helpers that differ between hosts (HostCalls_posix.cpp,
// HostCalls_win32.cpp). Paths are bytes, as the program keeps them: on Windows WTF-8 that
// becomes UTF-16 at the system's calls, so any name the disk holds comes back exactly.

// A path for the standard library's file calls, and back; back uses "/" between names.
std::filesystem::path NativePath(const std::string& bytes);
std::string PathBytes(const std::filesystem::path& path);

// Makes a fresh folder under the system's temporary folder whose name starts with prefix;
// empty when none could be made.
std::string MakeTempFolder(std::string_view prefix);
// Removes the folder with all it holds, links not followed; what cannot go is left.
void RemoveTree(const std::string& path);

// Sets an environment variable of this process and of the programs it starts.
void SetEnvironment(const char* name, const std::string& value);

// Which file a regular file is, the same for all its hard links; nothing for an entry
// that is not a regular file (a link is not followed) or cannot be looked at.
struct FileKey {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    auto operator<=>(const FileKey&) const = default;
};
std::optional<FileKey> RegularFileKey(const std::string& path);
