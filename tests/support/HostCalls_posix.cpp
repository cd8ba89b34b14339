/*
 * Answers the host calls with POSIX and the standard library, where path bytes pass through
 * unchanged.
 */
#include "support/HostCalls.h"
#include <cstdlib>
#include <sys/stat.h>

std::filesystem::path NativePath(const std::string& bytes)
{
    return bytes;
}

std::string PathBytes(const std::filesystem::path& path)
{
    return path.string();
}

std::string MakeTempFolder(std::string_view prefix)
{
    // mkdtemp writes the real name over the six X's, so the pattern must be a writable string of
    // our own.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

void RemoveTree(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void SetEnvironment(const char* name, const std::string& value)
{
    setenv(name, value.c_str(), 1);
}

std::optional<FileKey> RegularFileKey(const std::string& path)
{
    // lstat looks at a link itself; device and inode together identify the file.
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileKey{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}
