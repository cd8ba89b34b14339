#include "support/Files.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

bool WriteFile(const std::string& path, std::string_view content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out.write(content.data(), static_cast<std::streamsize>(content.size())));
}

std::optional<std::string> TryReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ReadFile(const std::string& path)
{
    return TryReadFile(path).value_or(std::string());
}

bool PathExists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

std::map<std::string, std::string> ReadFolder(const std::string& path)
{
    std::map<std::string, std::string> folder;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        folder[entry.path().filename().string()] = ReadFile(entry.path().string());
    return folder;
}
