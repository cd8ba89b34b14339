#include "support/Files.h"
#include "support/HostCalls.h"
#include <filesystem>
#include <fstream>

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
    // The stream's own read, not an iterator over its buffer: the buffer throws when the
    // disk fails a read (a folder's path, a disk whose server has gone), and read turns
    // that into the stream's bad state.
    std::string bytes;
    char chunk[1 << 16];
    do {
        in.read(chunk, sizeof chunk);
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    } while (in);
    if (in.bad())
        return std::nullopt;
    return bytes;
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
