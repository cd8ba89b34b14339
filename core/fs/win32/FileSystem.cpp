#include "core/fs/FileSystemCalls.h"
#include "core/fs/win32/NativeFolder.h"
#include "core/fs/win32/NtCalls.h"
#include "core/fs/win32/Win32FileSystem.h"
#include "core/fs/win32/Win32Text.h"

// The folder handles and reaching folders are in FolderHandle.cpp, the directory reads in
// DirectoryReader.cpp, the rename's handle operations in RenameCalls.cpp. The seam's table
// of them all is at the end.

FsCause win32::LookAtEntry(const FolderHandle& dir, const std::string& name, EntryInfo& out)
{
    Win32Folder& folder = NativeFolder::FolderOf(dir);
    if (const auto listed = folder.listed.find(name); listed != folder.listed.end()) {
        out = listed->second;
        folder.listed.erase(listed);
        return FsCause::None;
    }
    // The exact name first: a name that really ends in a dot or a space is that entry.
    // Else the name as Windows reads a path ("README." is README), for paths from outside.
    OwnedHandle entry;
    FsCause cause = OpenAt(folder.handle, Wide(name), OpenFor::Looking, entry);
    if (cause == FsCause::NotFound && WindowsName(name) != name)
        cause = OpenAt(folder.handle, Wide(WindowsName(name)), OpenFor::Looking, entry);
    if (cause != FsCause::None)
        return cause;
    return InfoOfHandle(entry.get(), out);
}

std::size_t win32::LongestNameIn(const std::string& folder)
{
    // In UTF-16 units, each one or more bytes: never more bytes than the disk takes.
    constexpr std::size_t kUsual = 255;
    FolderHandle handle;
    if (win32::OpenFolder(folder, handle) != FsCause::None)
        return kUsual;
    DWORD longest = 0;
    if (!GetVolumeInformationByHandleW(NativeFolder::Of(handle), nullptr, 0, nullptr, &longest, nullptr, nullptr, 0)
        || longest == 0)
        return kUsual;
    return longest;
}

std::string win32::ProcessTag()
{
    return std::to_string(GetCurrentProcessId());
}

FileSystemCalls PlatformFileSystemCalls()
{
    return {
        &win32::ReachFolder,     &win32::OpenForReading,   &win32::OpenChildFolder,        &win32::OpenParentFolder,
        &win32::LookAtEntry,     &win32::IdentityOfFolder, &win32::HasUnstableFileNumbers, &win32::LongestNameIn,
        &win32::ReadDirectory,   &win32::ReadDirectoryAt,  &win32::ReadWholeDirectoryAt,   &win32::DirectoryListsNameAt,
        &win32::OpenFolder,      &win32::OpenSubFolder,    &win32::RenameWithoutReplacing, &win32::RenameReplacing,
        &win32::LinkEntry,       &win32::RemoveEntry,      &win32::CreatePlaceholder,      &win32::RemovePlaceholder,
        &win32::ExchangeEntries, &win32::ProcessTag,
    };
}
