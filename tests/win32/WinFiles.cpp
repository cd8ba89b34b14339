/*
 * Makes, reads, lists and removes the tests' files by direct Win32 calls. Paths stay unprefixed
 * between functions and go through Extended only at the system call. A WinTempDir creates its
 * folder on construction and hands the same path to RemoveTree on destruction. The helpers report
 * failure as false, nullopt or an empty list; only the constructor throws.
 */
#include "WinFiles.h"

#include "core/text/Wtf8.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The prefix turns off Windows' path clean-up, so the path must be absolute, use "\" and hold no
// "." or ".." parts.
std::wstring Extended(const std::wstring& path)
{
    return L"\\\\?\\" + path;
}

// The folder must end with "\", since names are appended directly: "C:\t\" is searched as
// "C:\t\*". Failed deletions are passed over.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(Extended(folder + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + name;
            // A link to a folder goes by itself; what it leads to stays.
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                && (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
                RemoveTree(path + L"\\");
            } else if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                RemoveDirectoryW(Extended(path).c_str());
            } else {
                // DeleteFileW refuses a read-only file, so the attribute is cleared first.
                SetFileAttributesW(Extended(path).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(Extended(path).c_str());
            }
        } while (FindNextFileW(search, &found));
        // An open search can keep the folder from being removed, so it closes first.
        FindClose(search);
    }
    RemoveDirectoryW(Extended(folder).c_str());
}

} // namespace

WinTempDir::WinTempDir()
{
    wchar_t temp[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    // On success n excludes the terminator; a larger n is the size needed, with no path written.
    if (n == 0 || n > MAX_PATH)
        throw std::runtime_error("no temporary folder");
    for (unsigned attempt = 0; attempt < 1000; ++attempt) {
        const std::wstring path = std::wstring(temp, n) + L"qf-win32-" + std::to_wstring(GetCurrentProcessId()) + L"-"
            + std::to_wstring(GetTickCount64() % 100000) + L"-" + std::to_wstring(attempt) + L"\\";
        // Creation fails on a name already taken, so success means the folder is new; otherwise
        // the next attempt number changes the name.
        if (CreateDirectoryW(Extended(path).c_str(), nullptr)) {
            m_widePath = path;
            m_path = Utf8(path);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

WinTempDir::~WinTempDir()
{
    RemoveTree(m_widePath);
}

bool MakeFile(const std::wstring& path, std::string_view content)
{
    // CREATE_NEW makes an existing file a failure instead of overwriting it.
    const HANDLE file =
        CreateFileW(Extended(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr)
        && written == content.size();
    CloseHandle(file);
    return ok;
}

bool MakeFolder(const std::wstring& path)
{
    return CreateDirectoryW(Extended(path).c_str(), nullptr) != 0;
}

// An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> ContentOf(const std::wstring& path)
{
    const HANDLE file = CreateFileW(Extended(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string content;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        content.append(buffer, read);
    CloseHandle(file);
    return content;
}

std::vector<std::wstring> NamesIn(const std::wstring& folder)
{
    std::wstring pattern = folder;
    // The folder must not be empty, as back() needs a character.
    if (pattern.back() != L'\\')
        pattern += L'\\';
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(Extended(pattern + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // Sorted by code unit, so capitals come first: "Photo.JPG" precedes "notes.".
    std::sort(names.begin(), names.end());
    return names;
}

std::wstring Utf16(std::string_view utf8)
{
    const std::u16string units = Utf16FromWtf8(utf8);
    // wchar_t is 16 bits on Windows, so units copy one for one and a surrogate pair stays two.
    return std::wstring(units.begin(), units.end());
}

std::string Utf8(std::wstring_view utf16)
{
    return Wtf8FromUtf16(std::u16string(utf16.begin(), utf16.end()));
}
