/*
 * Carries names and paths between the program's WTF-8 bytes and the system's UTF-16. ExtendedPath
 * is the way in: it widens a path, turns its slashes, has the system complete it only where it
 * must, and then adds the prefix. PlainFolderPath is the way back, taking the prefix off and
 * narrowing the rest. No state is kept here, but a relative path depends on the process's current
 * folder at the time of the call.
 */
#include "core/fs/win32/Win32Text.h"
#include "core/text/Wtf8.h"

#include <windows.h>

#include <vector>

namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kExtendedUncPrefix = L"\\\\?\\UNC\\";

bool IsDriveAbsolute(std::wstring_view path)
{
    return path.size() >= 3 && ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z'))
        && path[1] == L':' && path[2] == L'\\';
}

bool IsUnc(std::wstring_view path)
{
    return path.size() > 2 && path[0] == L'\\' && path[1] == L'\\';
}

// Whether the path holds a "." or ".." component, which only the system's rules resolve.
bool HasDotComponents(std::wstring_view path)
{
    // The bound is <= so that a path ending in a separator still yields its last, empty part; once
    // end is the path's size, start passes it and the loop stops.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find(L'\\', start), path.size());
        const std::wstring_view part = path.substr(start, end - start);
        if (part == L"." || part == L"..")
            return true;
        start = end + 1;
    }
    return false;
}

// Doubled separators say nothing more than one; an extended path must not have them.
std::wstring WithSingleSeparators(std::wstring_view path, std::size_t keepFrom)
{
    std::wstring out(path.substr(0, keepFrom));
    for (std::size_t i = keepFrom; i < path.size(); ++i) {
        if (path[i] == L'\\' && !out.empty() && out.back() == L'\\')
            continue;
        out += path[i];
    }
    return out;
}

std::wstring FullPath(const std::wstring& path)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = GetFullPathNameW(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        if (n == 0)
            return {};
        // On success n leaves out the closing NUL, so it is below the buffer's size; otherwise n
        // is the size needed, NUL included. The call is repeated until it fits, since the current
        // folder may change in between.
        if (n < buffer.size())
            return std::wstring(buffer.data(), n);
        buffer.resize(n);
    }
}

} // namespace

std::wstring Wide(std::string_view wtf8)
{
    const std::u16string utf16 = Utf16FromWtf8(wtf8);
    return std::wstring(utf16.begin(), utf16.end());
}

std::string Narrow(std::wstring_view utf16)
{
    return Wtf8FromUtf16(std::u16string(utf16.begin(), utf16.end()));
}

std::wstring ExtendedPath(std::string_view path)
{
    std::wstring wide = Wide(path.empty() ? std::string_view(".") : path);
    // This must come before the steps below: the prefix itself looks like a UNC start, so \\?\C:\a
    // would become \\?\UNC\?\C:\a. Slashes in such a path also stay as they are.
    if (wide.starts_with(kExtendedPrefix))
        return wide;
    for (wchar_t& c : wide) {
        if (c == L'/')
            c = L'\\';
    }
    // C:a is not absolute, having no separator after the colon, so it goes to the system, as does
    // the "." that stands for an empty path.
    if (!(IsDriveAbsolute(wide) || IsUnc(wide)) || HasDotComponents(wide)) {
        wide = FullPath(wide);
        if (wide.empty())
            return {};
    }
    if (IsUnc(wide))
        return std::wstring(kExtendedUncPrefix) + WithSingleSeparators(wide.substr(2), 0);
    return std::wstring(kExtendedPrefix) + WithSingleSeparators(wide, 0);
}

std::string_view WindowsName(std::string_view name)
{
    // "data. ." gives "data"; ".." has no other character and comes back whole. The result is a
    // view into the caller's bytes.
    const std::size_t last = name.find_last_not_of(". ");
    return last == std::string_view::npos ? name : name.substr(0, last + 1);
}

std::string PlainFolderPath(std::wstring_view systemPath)
{
    std::wstring plain;
    // The longer prefix is tested first because it begins with the shorter one, which would leave
    // UNC\s\share of a network path.
    if (systemPath.starts_with(kExtendedUncPrefix))
        plain = L"\\\\" + std::wstring(systemPath.substr(kExtendedUncPrefix.size()));
    else if (systemPath.starts_with(kExtendedPrefix))
        plain = systemPath.substr(kExtendedPrefix.size());
    else
        plain = systemPath;
    if (plain.empty() || plain.back() != L'\\')
        plain += L'\\';
    return Narrow(plain);
}
