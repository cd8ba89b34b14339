#pragma once

// Folders are reached and held by handle, so that what a path named when it was looked at
// is what later calls act on, whatever is renamed or re-pointed in between.

// An open handle of a folder (a descriptor here), closed when the handle goes. The core
// hands it to the file system's operations and reads nothing into it.
class FolderHandle {
public:
    FolderHandle() = default;
    explicit FolderHandle(int fd) : m_fd(fd) {}
    ~FolderHandle() { reset(); }
    FolderHandle(FolderHandle&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FolderHandle& operator=(FolderHandle&& other) noexcept;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    int fd() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void reset(int fd = -1);

private:
    int m_fd = -1;
};
