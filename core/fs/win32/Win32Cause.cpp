/*
 * Sorts the system's error codes into the causes that file operations here report. An NT status
 * takes the same road as a Win32 error: ntdll turns it into one, so a single switch decides for
 * both. One status is caught before that step, which would lose what it says. Neither function
 * keeps state or reads GetLastError; the caller passes the code in.
 */
#include "core/fs/win32/Win32Cause.h"

#include <winternl.h>

FsCause CauseOfWin32Error(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return FsCause::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    // A file whose deletion waits for its last handle to close counts as gone, although its name
    // may still be held until then.
    case ERROR_DELETE_PENDING:
        return FsCause::NotFound;
    case ERROR_DIRECTORY:
        return FsCause::NotAFolder;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return FsCause::NameTooLong;
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
        return FsCause::AccessDenied;
    case ERROR_PRIVILEGE_NOT_HELD:
        return FsCause::NotPermitted;
    case ERROR_WRITE_PROTECT:
        return FsCause::ReadOnly;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_BUSY:
    case ERROR_USER_MAPPED_FILE:
        return FsCause::Busy;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    // This code blames no particular argument; it is put down to the name.
    case ERROR_INVALID_PARAMETER:
        return FsCause::InvalidName;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return FsCause::Exists;
    case ERROR_DIR_NOT_EMPTY:
        return FsCause::FolderNotEmpty;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_CALL_NOT_IMPLEMENTED:
        return FsCause::Unsupported;
    case ERROR_TOO_MANY_LINKS:
        return FsCause::TooManyLinks;
    case ERROR_NOT_SAME_DEVICE:
        return FsCause::CrossDevice;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FsCause::NoSpace;
    case ERROR_CANT_RESOLVE_FILENAME:
        return FsCause::Loop;
    case ERROR_TOO_MANY_OPEN_FILES:
        return FsCause::TooManyOpen;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return FsCause::NoMemory;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_IO_DEVICE:
        return FsCause::IoError;
    default:
        return FsCause::Other;
    }
}

FsCause CauseOfStatus(LONG status)
{
    // The literal does not fit a signed LONG, so it is cast to the negative value that a status of
    // this kind has when it arrives.
    constexpr LONG kFileIsADirectory = static_cast<LONG>(0xC00000BA);
    // The system words this one as access denied; a folder where a file was meant is
    // what it is.
    if (status == kFileIsADirectory)
        return FsCause::IsFolder;
    // A status without a Win32 counterpart comes back as a code the switch does not list, and so
    // ends as Other.
    return CauseOfWin32Error(RtlNtStatusToDosError(status));
}
