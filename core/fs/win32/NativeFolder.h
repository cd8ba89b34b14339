#pragma once
#include "core/fs/EntryKind.h"
#include "core/fs/FolderHandle.h"

#include <windows.h>

#include <string>
#include <unordered_map>

// What a folder handle holds on Windows: the folder's open handle and what its last
// listing saw of each entry. A listing gives each entry's file id without opening the
// file, so the walk's look at each entry just after reading the folder costs nothing; a
// look takes an entry's listing once, and every later look (a rename's check) asks the
// disk again. Any change made through the folder forgets the listing.
struct Win32Folder {
    HANDLE handle = INVALID_HANDLE_VALUE;
    // The extended-length path it was opened by, for when the system cannot say the
    // folder's path (Wine's GetFinalPathNameByHandleW fails past MAX_PATH).
    std::wstring path;
    std::unordered_map<std::string, EntryInfo> listed;
};

// The system handle inside a folder handle, which only this side of the seam reads.
struct NativeFolder {
    static HANDLE Of(const FolderHandle& folder) { return folder.m_native->handle; }
    static Win32Folder& FolderOf(const FolderHandle& folder) { return *folder.m_native; }
    // folder closes what it held and owns handle from now on.
    static void Reset(FolderHandle& folder, HANDLE handle, std::wstring path)
    {
        folder.reset();
        folder.m_native = new Win32Folder{handle, std::move(path), {}};
    }
};
