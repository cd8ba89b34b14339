/*
 * Answers the host calls through the wide Win32 API, widening byte paths on the way in and
 * narrowing them on the way out. Removing a tree takes two steps: RemoveBelow empties a folder,
 * then its caller removes the folder itself.
 */
#include "support/HostCalls.h"
#include "core/fs/win32/Win32Text.h"
#include <cstdlib>
#include <random>
#include <windows.h>

std::filesystem::path NativePath(const std::string& bytes)
{
    return Wide(bytes);
}

std::string PathBytes(const std::filesystem::path& path)
{
    return Narrow(path.generic_wstring());
}

std::string MakeTempFolder(std::string_view prefix)
{
    std::wstring base(MAX_PATH + 1, L'\0');
    // GetTempPathW returns 0 on failure, which leaves base empty. On success the path ends in a
    // backslash, so the prefix can follow directly.
    base.resize(GetTempPathW(static_cast<DWORD>(base.size()), base.data()));
    if (base.empty())
        return {};
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[16];
        swprintf(suffix, 16, L"-%06x", static_cast<unsigned>(random() & 0xFFFFFF));
        const std::wstring path = base + Wide(prefix) + suffix;
        if (CreateDirectoryW(path.c_str(), nullptr))
            return Narrow(path);
        // Only a name already taken is worth another random suffix; other errors end the search.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return {};
    }
    return {};
}

namespace {

// Through the extended-length form, so that names ending in a dot or a space go too (the
// standard library's remove_all never returns on them under Wine).
void RemoveBelow(const std::wstring& folder)
{
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                         nullptr, 0);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..")
            continue;
        const std::wstring path = folder + L"\\" + name;
        // Windows refuses to delete read-only entries, so the attribute goes first.
        SetFileAttributesW(path.c_str(), entry.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
        const DWORD attributes = entry.dwFileAttributes;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            DeleteFileW(path.c_str());
            continue;
        }
        // A junction or folder link is a reparse point: it is not entered, so its target keeps its
        // contents, and RemoveDirectoryW takes away just the link.
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
            RemoveBelow(path);
        RemoveDirectoryW(path.c_str());
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

} // namespace

void RemoveTree(const std::string& path)
{
    const std::wstring folder = ExtendedPath(path);
    // An empty string would make RemoveBelow search "\*", the root of the current drive.
    if (folder.empty())
        return;
    RemoveBelow(folder);
    RemoveDirectoryW(folder.c_str());
}

void SetEnvironment(const char* name, const std::string& value)
{
    _wputenv_s(Wide(name).c_str(), Wide(value).c_str());
}

std::optional<FileKey> RegularFileKey(const std::string& path)
{
    // The flags open a link itself and let folders open too; the attribute check below then turns
    // both away.
    const HANDLE file = CreateFileW(ExtendedPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    const DWORD notRegular = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    if (!known || (info.dwFileAttributes & notRegular) != 0)
        return std::nullopt;
    // The index comes in two 32-bit halves: high 1 and low 2 give 0x100000002.
    return FileKey{info.dwVolumeSerialNumber,
                   (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}
