#include "support/Files.h"
#include "support/HostCalls.h"
#include <filesystem>
#include <fstream>
#include <iterator>

bool WriteFile(const std::string& path, std::string_view content)
{
    std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out.write(content.data(), static_cast<std::streamsize>(content.size())));
}

std::optional<std::string> TryReadFile(const std::string& path)
{
    std::ifstream in(NativePath(path), std::ios::binary);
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
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::symlink_status(NativePath(path), ec);
    return !ec && status.type() != std::filesystem::file_type::not_found;
}

std::map<std::string, std::string> ReadFolder(const std::string& path)
{
    std::map<std::string, std::string> folder;
    for (const auto& entry : std::filesystem::directory_iterator(NativePath(path)))
        folder[PathBytes(entry.path().filename())] = ReadFile(PathBytes(entry.path()));
    return folder;
}
