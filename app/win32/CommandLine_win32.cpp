/*
 * Splits a raw Windows command line into absolute paths, then parts those that name nothing from
 * the rest. PathsFromCommandLine works on the text alone; SetAsideMissing asks the file system
 * afterwards and shortens the caller's list in place.
 */
#include "app/win32/CommandLine_win32.h"
#include "core/fs/win32/Win32Text.h"
// windows.h first: the other Win32 headers build on it.
#include <windows.h>

#include <shellapi.h>

namespace {
std::wstring FullPath(const wchar_t* path)
{
    const DWORD needed = GetFullPathNameW(path, 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    // The first call counts the closing null and the second does not: for "C:\a" they return 5 and
    // 4, so the resize cuts the null off.
    full.resize(GetFullPathNameW(path, needed, full.data(), nullptr));
    return full;
}
} // namespace

std::vector<std::string> SetAsideMissing(std::vector<std::string>& paths)
{
    std::vector<std::string> existing;
    std::vector<std::string> missing;
    for (std::string& path : paths) {
        const std::wstring extended = ExtendedPath(path);
        const bool names = !extended.empty() && GetFileAttributesW(extended.c_str()) != INVALID_FILE_ATTRIBUTES;
        const DWORD error = GetLastError();
        // Other failures, such as access denied, do not prove absence, so those paths stay listed.
        const bool nothing = !names && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND);
        (nothing ? missing : existing).push_back(std::move(path));
    }
    paths = std::move(existing);
    return missing;
}

std::vector<std::string> PathsFromCommandLine(const wchar_t* commandLine)
{
    std::vector<std::string> paths;
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(commandLine, &argc);
    if (!argv)
        return paths;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != L'\0')
            paths.push_back(Narrow(FullPath(argv[i])));
    }
    // The argument array is one block that the caller must release with LocalFree.
    LocalFree(argv);
    return paths;
}
