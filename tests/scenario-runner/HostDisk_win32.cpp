/*
 * The Windows side of the scripts' disk commands: hard links, deletions and moves go through
 * wide-character system calls, and Done turns their result into an empty string or the system's
 * error text. Symbolic links and FAT disks are refused with a fixed reason, and CommandsAbsentHere
 * lists the script commands that cannot run on this host.
 */
#include "HostDisk.h"
#include "core/fs/win32/Win32Text.h"
#include <windows.h>

namespace {

std::string LastError()
{
    // Read first, because a later system call may overwrite the thread's last error.
    const DWORD code = GetLastError();
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length > 0 ? std::wstring(text, length) : std::wstring();
    // The system allocated this buffer, so it is freed here; when no message was found text is
    // still null, which LocalFree accepts.
    LocalFree(text);
    // System messages end in a full stop and a line break, so code 5 comes out as "Windows error
    // 5: Access is denied".
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
        message.pop_back();
    return "Windows error " + std::to_string(code) + (message.empty() ? "" : ": " + Narrow(message));
}

// Callers pass the system call's result straight in, so the error is read before their temporary
// path strings are destroyed.
std::string Done(BOOL ok)
{
    return ok ? std::string() : LastError();
}

} // namespace

std::string MakeSymlink(const std::string&, const std::string&)
{
    return "symbolic links are not made on this host";
}

std::string MakeHardLink(const std::string& path, const std::string& newPath)
{
    // CreateHardLinkW takes the new name first, the reverse of this function's order.
    return Done(CreateHardLinkW(ExtendedPath(newPath).c_str(), ExtendedPath(path).c_str(), nullptr));
}

std::string RemoveFileEntry(const std::string& path)
{
    return Done(DeleteFileW(ExtendedPath(path).c_str()));
}

// Without MOVEFILE_REPLACE_EXISTING the system refuses to replace.
std::string MoveWithoutReplacing(const std::string& path, const std::string& newPath)
{
    return Done(MoveFileExW(ExtendedPath(path).c_str(), ExtendedPath(newPath).c_str(), 0));
}

std::string FatMountUnavailable()
{
    return "no FAT image can be mounted on Windows";
}

std::string MountFatImage(const std::string&, const std::string&)
{
    return FatMountUnavailable();
}

void UnmountFat(const std::string&) {}

// MountFatImage mounts nothing here, so there is no server to kill.
int KillFatServers()
{
    return 0;
}

// Symbolic links need a privilege on Windows and Wine makes none on the disk below it;
// the rest name POSIX calls and errors, or Linux's FUSE disks.
const std::vector<AbsentCommand>& CommandsAbsentHere()
{
    static const std::vector<AbsentCommand> absent = {
        {"symlink", "symbolic links cannot be made here"},
        {"mount-fat", "it mounts a FAT image with Linux's FUSE"},
        {"fail-rename", "it fails the rename with a POSIX error"},
        {"fail-call", "it fails what POSIX calls make with POSIX errors"},
        {"file-system", "it plays file systems by their POSIX calls' answers"},
    };
    return absent;
}
