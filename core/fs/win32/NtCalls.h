#pragma once
#include "core/fs/EntryKind.h"
#include "core/fs/FsCause.h"

#include <windows.h>

#include <string>
#include <string_view>

// Entries are opened relative to their folder's handle, as openat() does on POSIX, through
// ntdll: Win32 has no such call. An entry is always opened itself, never what a link or a
// junction leads to, and shared with every other user of it.

// A handle that is closed when it goes.
class OwnedHandle {
public:
    OwnedHandle() = default;
    explicit OwnedHandle(HANDLE handle) : m_handle(handle) {}
    ~OwnedHandle() { reset(); }
    OwnedHandle(OwnedHandle&& other) noexcept : m_handle(other.release()) {}
    OwnedHandle& operator=(OwnedHandle&& other) noexcept;
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE release();
    void reset();

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

// What an entry is opened for.
enum class OpenFor {
    Looking,      // its attributes and identity
    ListingFolder, // a folder, to read and to open entries in
    Renaming,     // its name: renamed or linked (any entry)
    RemovingFile, // its name, which goes (a file, never a folder)
    CreatingFile, // a new empty file, made only where nothing holds the name
};

// Opens name (one entry name, no separators; "." is the folder itself) in dir.
FsCause OpenAt(HANDLE dir, std::wstring_view name, OpenFor purpose, OwnedHandle& out);

// Opens the entry at an extended-length path (see ExtendedPath), following links as
// the system does; for ListingFolder it must be a folder (NotAFolder).
FsCause OpenPath(const std::wstring& path, OpenFor purpose, OwnedHandle& out);

// Which file the handle holds, its kind (a symbolic link or a junction is a Link) and its
// number of names.
FsCause InfoOfHandle(HANDLE handle, EntryInfo& out);

// The kind of an entry from its attributes and, for a reparse point, its tag.
EntryKind KindOfAttributes(DWORD attributes, DWORD reparseTag);

// Gives the entry that handle holds the name `to` in the folder toDir: FileRenameInformation,
// which renames exactly the file that was opened. With replace false the system refuses
// a name that is taken (Exists).
FsCause RenameHandle(HANDLE handle, HANDLE toDir, std::wstring_view to, bool replace);

// Gives the file that handle holds a second name `to` in toDir; never replaces.
FsCause LinkHandle(HANDLE handle, HANDLE toDir, std::wstring_view to);

// Removes the name of the entry that handle holds once the handle closes.
FsCause DeleteOnClose(HANDLE handle);
