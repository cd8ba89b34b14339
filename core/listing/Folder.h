#pragma once
#include "core/fs/DirectoryReader.h"
#include "core/fs/FolderHandle.h"
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The folder that holds a listed file, shared by every file found in it. A folder that
// could be reached is known by its real path from "/" (links resolved, ending with "/")
// and its device and inode; a rename opens it by that path and goes ahead only in the
// folder of that identity. A folder that is not there is known by its path as the file's
// path spelt it (ending with "/", or empty for the current folder). Two spellings of one
// folder ("d/", "d/./", a link to d) have one identity, so they hold the same entries.
class FolderRef {
public:
    // The current folder, known by its empty path; shared, so a record made empty costs
    // no allocation.
    FolderRef();
    // A folder known by its path alone.
    FolderRef(std::string path, std::optional<FolderIdentity> identity = std::nullopt);
    FolderRef(const char* path) : FolderRef(std::string(path)) {}
    FolderRef(const FolderRef& other) noexcept;
    FolderRef(FolderRef&& other) noexcept;
    FolderRef& operator=(const FolderRef& other) noexcept;
    FolderRef& operator=(FolderRef&& other) noexcept;
    ~FolderRef();

    // The folder that path names, reached with links followed: its real path and identity
    // when it can be reached; handle, when given, holds it open then.
    static FolderRef LookUp(std::string path, FolderHandle* handle = nullptr);
    // A folder that is there but could not be looked at (stat() failed other than for a
    // missing folder): what it holds cannot be told from another spelling's.
    bool unseen() const { return m_folder->unseen; }

    const std::string& path() const { return m_folder->path; }
    const std::optional<FolderIdentity>& identity() const { return m_folder->identity; }

    // The same folder on disk: by identity where both are known, by path where neither
    // is, spellings that differ only in "./" and doubled "/" being one; a folder that
    // could be looked at is never one that could not.
    bool operator==(const FolderRef& other) const;
    // The folder's path as a folder known by its path alone compares it: without "./"
    // parts and doubled "/".
    const std::string& pathKey() const { return m_folder->pathKey; }

    // Equal for folders that compare equal.
    std::uint64_t hash() const;

    // What pathKey() would be for a folder known by this path alone.
    static std::string PathKeyOf(const std::string& path);

private:
    struct Folder {
        std::string path;
        std::optional<FolderIdentity> identity;
        std::string pathKey; // see pathKey(); empty where the identity is known
        std::uint64_t hash;  // hash() for this folder, worked out once
        bool unseen = false;
        mutable std::atomic<std::size_t> refs{1}; // the FolderRefs that hold it
    };
    explicit FolderRef(const Folder* folder) noexcept : m_folder(folder) {}
    static void Hold(const Folder* folder) noexcept;
    static void LetGo(const Folder* folder) noexcept;

    // One pointer, the count kept in the folder: every listed file holds one, and a
    // std::shared_ptr would take two.
    const Folder* m_folder;
};
