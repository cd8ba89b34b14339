#pragma once

// Folders are reached and held by handle, so that what a path named when it was looked at
// is what later calls act on, whatever is renamed or re-pointed in between.

// An open handle of a folder, closed when the handle goes. The core hands it to the file
// system's operations and reads nothing into it: only the platform's side of the seam
// (core/fs/<platform>/) reaches the system's handle inside, through NativeFolder.
class FolderHandle {
public:
    FolderHandle() = default;
    ~FolderHandle() { reset(); }
    FolderHandle(FolderHandle&& other) noexcept : m_native(other.m_native) { other.m_native = kNone; }
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    bool valid() const { return m_native != kNone; }
    // Closes the folder; the handle holds none after.
    void reset();

private:
    friend struct NativeFolder;
#ifdef _WIN32
    // The folder's handle with what the Windows side keeps beside it (core/fs/win32/).
    using Native = struct Win32Folder*;
    static constexpr Native kNone = nullptr;
#else
    using Native = int; // a descriptor
    static constexpr Native kNone = -1;
#endif
    Native m_native = kNone;
};
