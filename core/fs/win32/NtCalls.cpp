/*
 * Opens, inspects, renames, links and deletes entries through Windows handles, mostly with native
 * NT calls, because these accept a name relative to an open folder. An operation on an entry runs
 * in two steps: OpenAt or OpenPath gets a handle with the access its purpose calls for, then
 * RenameHandle, LinkHandle or DeleteOnClose acts on that handle, so the entry changed is the one
 * that was opened. OwnedHandle closes handles on every early return. NTSTATUS and Win32 error
 * codes are both translated to FsCause here.
 */
#include "core/fs/win32/NtCalls.h"
#include "core/fs/win32/Win32Cause.h"

#include <winternl.h>

#include <vector>

namespace {

// Sharing deletion matters most: without FILE_SHARE_DELETE, an entry held open here could not be
// renamed or deleted through another handle.
constexpr ULONG kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The arguments of NtCreateFile that depend on the purpose of an opening.
struct Request {
    ACCESS_MASK access;
    ULONG disposition;
    ULONG options;
};

Request RequestFor(OpenFor purpose)
{
    // FILE_OPEN_REPARSE_POINT opens a link itself, not its target. FILE_SYNCHRONOUS_IO_NONALERT
    // makes calls on the handle wait for completion and requires SYNCHRONIZE in the access, which
    // is why kLook includes it.
    constexpr ULONG kAlways = FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_FOR_BACKUP_INTENT | FILE_OPEN_REPARSE_POINT;
    constexpr ACCESS_MASK kLook = FILE_READ_ATTRIBUTES | SYNCHRONIZE;
    switch (purpose) {
    case OpenFor::Looking:
        return {kLook, FILE_OPEN, kAlways};
    case OpenFor::ListingFolder:
        // FILE_DIRECTORY_FILE makes the opening fail on anything that is not a folder.
        return {kLook | FILE_LIST_DIRECTORY | FILE_TRAVERSE, FILE_OPEN, kAlways | FILE_DIRECTORY_FILE};
    case OpenFor::Renaming:
        // Windows checks for DELETE access when a handle is used to rename or to delete.
        return {kLook | DELETE, FILE_OPEN, kAlways};
    case OpenFor::RemovingFile:
        return {kLook | DELETE, FILE_OPEN, kAlways | FILE_NON_DIRECTORY_FILE};
    case OpenFor::CreatingFile:
        // FILE_CREATE fails if the name exists, so an existing file is never opened or emptied.
        return {kLook | FILE_WRITE_ATTRIBUTES, FILE_CREATE, kAlways | FILE_NON_DIRECTORY_FILE};
    }
    return {kLook, FILE_OPEN, kAlways};
}


// Renames and links take the same buffer: a header, then the name.
std::vector<LONGLONG> NameInformation(HANDLE toDir, std::wstring_view to, bool replace)
{
    // The buffer is filled in as a rename but also passed for links, so the build stops if the two
    // structures differ in size.
    static_assert(sizeof(FILE_RENAME_INFORMATION) == sizeof(FILE_LINK_INFORMATION));
    const std::size_t bytes = offsetof(FILE_RENAME_INFORMATION, FileName) + (to.size() + 1) * sizeof(wchar_t);
    // LONGLONG elements give the header the alignment it needs. The byte count is rounded up to
    // whole elements, plus one spare: with FileName at offset 20, as on 64-bit, a name of 5
    // characters needs 20 + 12 = 32 bytes and gets 5 elements, or 40 bytes.
    std::vector<LONGLONG> buffer((bytes + sizeof(LONGLONG) - 1) / sizeof(LONGLONG) + 1, 0);
    auto* info = reinterpret_cast<FILE_RENAME_INFORMATION*>(buffer.data());
    info->ReplaceIfExists = replace ? TRUE : FALSE;
    info->RootDirectory = toDir;
    // Counted in bytes and without the terminator, so 5 characters give 10.
    info->FileNameLength = static_cast<ULONG>(to.size() * sizeof(wchar_t));
    std::copy(to.begin(), to.end(), info->FileName);
    return buffer;
}

FsCause SetInformation(HANDLE handle, std::vector<LONGLONG>& buffer, FILE_INFORMATION_CLASS what)
{
    IO_STATUS_BLOCK io{};
    const NTSTATUS status = NtSetInformationFile(handle, &io, buffer.data(),
                                                 static_cast<ULONG>(buffer.size() * sizeof(LONGLONG)), what);
    return NT_SUCCESS(status) ? FsCause::None : CauseOfStatus(status);
}

} // namespace

OwnedHandle& OwnedHandle::operator=(OwnedHandle&& other) noexcept
{
    if (this != &other) {
        reset();
        // release() empties other, so that only one of the two closes the handle.
        m_handle = other.release();
    }
    return *this;
}

// Hands the handle over without closing it; from here on the caller must do so.
HANDLE OwnedHandle::release()
{
    const HANDLE handle = m_handle;
    m_handle = INVALID_HANDLE_VALUE;
    return handle;
}

void OwnedHandle::reset()
{
    if (valid())
        CloseHandle(m_handle);
    m_handle = INVALID_HANDLE_VALUE;
}

FsCause OpenAt(HANDLE dir, std::wstring_view name, OpenFor purpose, OwnedHandle& out)
{
    // The system would read a separator as a path and an empty name as the folder itself.
    if (name.empty() || name == L"..")
        return FsCause::NotFound;
    if (name.find(L'\\') != std::wstring_view::npos)
        return FsCause::InvalidName;
    // An empty name relative to dir opens dir itself again. The check above has already refused
    // names that came in empty.
    if (name == L".")
        name = {};
    UNICODE_STRING objectName;
    objectName.Buffer = const_cast<wchar_t*>(name.data());
    // The length is in bytes and no terminator is needed, so a view into a longer string will do.
    // The native call takes the name literally, without the trimming of trailing dots and spaces
    // that Win32 paths get.
    objectName.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    objectName.MaximumLength = objectName.Length;
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &objectName, OBJ_CASE_INSENSITIVE, dir, nullptr);
    const Request request = RequestFor(purpose);
    IO_STATUS_BLOCK io{};
    HANDLE handle = INVALID_HANDLE_VALUE;
    const NTSTATUS status = NtCreateFile(&handle, request.access, &attributes, &io, nullptr, FILE_ATTRIBUTE_NORMAL,
                                         kShareAll, request.disposition, request.options, nullptr, 0);
    if (!NT_SUCCESS(status))
        return CauseOfStatus(status);
    out = OwnedHandle(handle);
    return FsCause::None;
}

FsCause OpenPath(const std::wstring& path, OpenFor purpose, OwnedHandle& out)
{
    if (path.empty())
        return FsCause::NotFound;
    const Request request = RequestFor(purpose);
    // CreateFileW opens folders only with this flag. FILE_FLAG_OPEN_REPARSE_POINT is left out, so
    // links are followed here, unlike in OpenAt.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS;
    OwnedHandle handle(CreateFileW(path.c_str(), request.access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr));
    if (!handle.valid())
        return CauseOfWin32Error(GetLastError());
    // Only the access is taken from the request, so FILE_DIRECTORY_FILE has no effect here and the
    // kind must be checked by hand.
    if (purpose == OpenFor::ListingFolder) {
        EntryInfo info;
        if (const FsCause cause = InfoOfHandle(handle.get(), info); cause != FsCause::None)
            return cause;
        if (info.kind != EntryKind::Directory)
            return FsCause::NotAFolder;
    }
    out = std::move(handle);
    return FsCause::None;
}

EntryKind KindOfAttributes(DWORD attributes, DWORD reparseTag)
{
    // Other reparse points (files kept in the cloud, deduplicated files) are files as any.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
        && (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT))
        return EntryKind::Link;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Directory : EntryKind::File;
}

FsCause InfoOfHandle(HANDLE handle, EntryInfo& out)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return CauseOfWin32Error(GetLastError());
    // The tag stays zero for ordinary entries, which spares them the second query.
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0
        && !GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag))
        return CauseOfWin32Error(GetLastError());
    // The two halves form one 64-bit number: high 1 and low 2 give 0x100000002. The volume serial
    // goes with it because file numbers repeat across volumes.
    out.identity = {info.dwVolumeSerialNumber, (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
    out.kind = KindOfAttributes(info.dwFileAttributes, tag.ReparseTag);
    out.names = info.nNumberOfLinks;
    return FsCause::None;
}

FsCause RenameHandle(HANDLE handle, HANDLE toDir, std::wstring_view to, bool replace)
{
    // The handle must come from OpenFor::Renaming. With replace false, an existing target makes
    // the call fail, and the system makes that check as part of the rename.
    std::vector<LONGLONG> buffer = NameInformation(toDir, to, replace);
    return SetInformation(handle, buffer, FileRenameInformation);
}

FsCause LinkHandle(HANDLE handle, HANDLE toDir, std::wstring_view to)
{
    // Passing false means a link never takes over an existing name.
    std::vector<LONGLONG> buffer = NameInformation(toDir, to, false);
    return SetInformation(handle, buffer, FileLinkInformation);
}

FsCause DeleteOnClose(HANDLE handle)
{
    // The name goes away once the handles to the file are closed, not during this call. The handle
    // needs DELETE access, as OpenFor::RemovingFile gives.
    std::vector<LONGLONG> buffer(1, 0);
    // FILE_DISPOSITION_INFORMATION is one flag, DeleteFile (which <windows.h> makes a macro).
    *reinterpret_cast<BOOLEAN*>(buffer.data()) = TRUE;
    return SetInformation(handle, buffer, FileDispositionInformation);
}
