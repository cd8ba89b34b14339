#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files for the Windows tests, made and read through extended-length paths (\\?\), so
// that names ending in a dot or a space and paths of any length are taken as spelt. The
// standard library's filesystem cannot be used: it hangs removing such names (libstdc++
// 12 under mingw) and its rename replaces.

// A fresh folder under the system's temporary folder, removed with all it holds.
class WinTempDir {
public:
    WinTempDir();
    ~WinTempDir();
    WinTempDir(const WinTempDir&) = delete;
    WinTempDir& operator=(const WinTempDir&) = delete;

    // Its path as the program writes paths (WTF-8, "\" separators), ending with "\".
    const std::string& path() const { return m_path; }
    // The same in UTF-16, for the system's calls.
    const std::wstring& widePath() const { return m_widePath; }

private:
    std::string m_path;
    std::wstring m_widePath;
};

// Each takes a full path in UTF-16, without the \\?\ prefix.
bool MakeFile(const std::wstring& path, std::string_view content);
bool MakeFolder(const std::wstring& path);
std::optional<std::string> ContentOf(const std::wstring& path);
// The names in a folder exactly as listed, sorted.
std::vector<std::wstring> NamesIn(const std::wstring& folder);

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);
