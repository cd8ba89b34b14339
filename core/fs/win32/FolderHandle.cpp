/*
 * Opens Windows folders and keeps each as a system handle paired with the path it was opened by.
 * Children are opened relative to the parent's handle, so renaming the parent does not lead them
 * astray; OpenAt refuses "..", so going up works out a path from the folder's current one and
 * opens that. Each opening fills a local handle first and hands it to Adopt only on success, so a
 * failure leaves the caller's out as it was. FolderHandle is the single owner of the system handle
 * and the record around it.
 */
#include "core/fs/FolderHandle.h"
#include "core/fs/win32/NativeFolder.h"
#include "core/fs/win32/NtCalls.h"
#include "core/fs/win32/Win32Cause.h"
#include "core/fs/win32/Win32FileSystem.h"
#include "core/fs/win32/Win32Text.h"
#include "core/text/PathText.h"

#include <vector>

namespace {

FsCause Adopt(OwnedHandle handle, std::wstring path, FolderHandle& out)
{
    // Reset closes what out held before. The path arrives by value, so it stays valid even when
    // out is the very folder it was copied from.
    NativeFolder::Reset(out, handle.release(), std::move(path));
    return FsCause::None;
}

std::wstring ChildPath(const std::wstring& folder, std::wstring_view name)
{
    std::wstring path = folder;
    if (path.empty() || path.back() != L'\\')
        path += L'\\';
    return path += name;
}

// The path the system now knows the folder by (it follows renames of the folder), or,
// where the system cannot say, the path it was opened by.
std::wstring FinalPath(const FolderHandle& folder)
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        // The result has two meanings: the length without the terminator when the path fitted, or
        // the size needed with it when it did not.
        const DWORD n =
            GetFinalPathNameByHandleW(NativeFolder::Of(folder), buffer.data(), static_cast<DWORD>(buffer.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        // The size limit also ends the loop should the path keep outgrowing the buffer.
        if (n == 0 || buffer.size() > 0x10000)
            return NativeFolder::FolderOf(folder).path;
        if (n < buffer.size())
            return std::wstring(buffer.data(), n);
        // With the first 260 characters, a path of 299 returns 300; the buffer grows to 301 and
        // the next call returns 299, which fits. It loops because the folder may be renamed to a
        // longer path between calls.
        buffer.resize(n + 1);
    }
}

// Opens a folder that is not a link, or fails as opening a link as a folder does on POSIX.
FsCause OpenFolderAt(HANDLE dir, std::wstring_view name, OwnedHandle& out)
{
    OwnedHandle opened;
    if (const FsCause cause = OpenAt(dir, name, OpenFor::ListingFolder, opened); cause != FsCause::None)
        return cause;
    EntryInfo info;
    if (const FsCause cause = InfoOfHandle(opened.get(), info); cause != FsCause::None)
        return cause;
    // OpenAt opens a link itself instead of following it, so a link to a folder gets this far and
    // has to be turned away by its kind.
    if (info.kind == EntryKind::Link)
        return FsCause::Loop;
    out = std::move(opened);
    return FsCause::None;
}

FsCause OpenParentOf(const FolderHandle& dir, FolderHandle& out)
{
    std::wstring path = FinalPath(dir);
    // A volume's root is its own parent, as "/" is.
    const std::size_t last = path.find_last_of(L'\\');
    // Cuts after the last separator and keeps it: \\?\C:\a\b becomes \\?\C:\a\, and \\?\C:\a
    // becomes \\?\C:\. Without the separator, \\?\C: would name the volume device rather than its
    // root folder.
    if (last != std::wstring::npos && last + 1 < path.size())
        path.erase(last + 1);
    OwnedHandle parent;
    if (const FsCause cause = OpenPath(path, OpenFor::ListingFolder, parent); cause != FsCause::None)
        return cause;
    return Adopt(std::move(parent), std::move(path), out);
}

} // namespace

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept
{
    // Without this test, assigning a handle to itself would close it and then keep a dangling
    // pointer.
    if (this != &other) {
        reset();
        m_native = other.m_native;
        other.m_native = kNone;
    }
    return *this;
}

void FolderHandle::reset()
{
    // Setting kNone afterwards makes a second reset harmless. The system handle must be closed
    // before the record that holds it is deleted.
    if (m_native != kNone) {
        CloseHandle(m_native->handle);
        delete m_native;
    }
    m_native = kNone;
}

FsCause win32::OpenFolder(const std::string& path, FolderHandle& out)
{
    OwnedHandle handle;
    std::wstring extended = ExtendedPath(path);
    // OpenPath follows links, unlike the openings by name below a folder.
    if (const FsCause cause = OpenPath(extended, OpenFor::ListingFolder, handle); cause != FsCause::None)
        return cause;
    return Adopt(std::move(handle), std::move(extended), out);
}

FsCause win32::ReachFolder(const std::string& path, ReachedFolder& out)
{
    FolderHandle folder;
    if (const FsCause cause = win32::OpenFolder(path, folder); cause != FsCause::None)
        return cause;
    // The path and identity are both taken from the opened folder, not looked up again from the
    // text of path, so they describe the same folder as the handle. out is written only once
    // nothing more can fail.
    const std::wstring real = FinalPath(folder);
    if (const FsCause cause = win32::IdentityOfFolder(folder, out.identity); cause != FsCause::None)
        return cause;
    out.realPath = PlainFolderPath(real);
    out.handle = std::move(folder);
    return FsCause::None;
}

FsCause win32::OpenForReading(const FolderHandle& dir, FolderHandle& out)
{
    OwnedHandle handle;
    // Opening "." gives a separate handle to the same folder, with its own read position and an
    // empty record of listed entries, so reading through one does not disturb the other.
    if (const FsCause cause = OpenAt(NativeFolder::Of(dir), L".", OpenFor::ListingFolder, handle);
        cause != FsCause::None)
        return cause;
    return Adopt(std::move(handle), NativeFolder::FolderOf(dir).path, out);
}

FsCause win32::OpenChildFolder(const FolderHandle& dir, const std::string& name, FolderHandle& out)
{
    OwnedHandle handle;
    const std::wstring wide = Wide(name);
    if (const FsCause cause = OpenFolderAt(NativeFolder::Of(dir), wide, handle); cause != FsCause::None)
        return cause;
    // The path is only kept for FinalPath to fall back on; the opening itself went through the
    // parent's handle.
    return Adopt(std::move(handle), ChildPath(NativeFolder::FolderOf(dir).path, wide), out);
}

FsCause win32::OpenParentFolder(const FolderHandle& dir, FolderHandle& out)
{
    return OpenParentOf(dir, out);
}

FsCause win32::OpenSubFolder(const FolderHandle& dir, std::string_view relative, FolderHandle& out)
{
    // Walks on a handle of its own, so dir stays untouched and an empty relative path yields a
    // second handle to dir.
    FolderHandle at;
    if (const FsCause cause = win32::OpenForReading(dir, at); cause != FsCause::None)
        return cause;
    for (const std::string_view part : PathComponents(relative)) {
        if (part == ".")
            continue;
        FolderHandle next;
        // ".." goes to the real parent of the folder reached so far instead of cancelling the text
        // before it. In "a/../b", a must therefore exist and not be a link.
        const FsCause cause =
            part == ".." ? OpenParentOf(at, next) : win32::OpenChildFolder(at, std::string(part), next);
        if (cause != FsCause::None)
            return cause;
        at = std::move(next);
    }
    out = std::move(at);
    return FsCause::None;
}

FsCause win32::IdentityOfFolder(const FolderHandle& dir, FileIdentity& out)
{
    EntryInfo info;
    if (const FsCause cause = InfoOfHandle(NativeFolder::Of(dir), info); cause != FsCause::None)
        return cause;
    out = info.identity;
    return FsCause::None;
}

bool win32::HasUnstableFileNumbers(const FolderHandle& dir)
{
    // FAT numbers a file by where its directory entry lies, which a rename may move.
    wchar_t fileSystem[MAX_PATH + 1] = {};
    // A volume that cannot be queried counts as having stable numbers.
    if (!GetVolumeInformationByHandleW(NativeFolder::Of(dir), nullptr, 0, nullptr, nullptr, nullptr, fileSystem,
                                       MAX_PATH + 1))
        return false;
    const std::wstring_view name(fileSystem);
    return name == L"FAT" || name == L"FAT32" || name == L"exFAT";
}
