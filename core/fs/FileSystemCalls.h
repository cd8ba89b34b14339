#pragma once
#include "core/fs/DirectoryReader.h"
#include "core/fs/FileSystem.h"

// Every call of the seam (FileSystem.h, DirectoryReader.h) goes through one table. The
// platform's side fills it; tests of the layers above the seam swap it to fail any call
// with a cause of their choosing, whatever platform they run on.
struct FileSystemCalls {
    FsCause (*reachFolder)(const std::string& path, ReachedFolder& out);
    FsCause (*openForReading)(const FolderHandle& dir, FolderHandle& out);
    FsCause (*openChildFolder)(const FolderHandle& dir, const std::string& name, FolderHandle& out);
    FsCause (*openParentFolder)(const FolderHandle& dir, FolderHandle& out);
    FsCause (*lookAtEntry)(const FolderHandle& dir, const std::string& name, EntryInfo& out);
    FsCause (*identityOfFolder)(const FolderHandle& dir, FileIdentity& out);
    bool (*hasUnstableFileNumbers)(const FolderHandle& dir);
    std::size_t (*longestNameIn)(const std::string& folder);
    std::vector<DirectoryEntry> (*readDirectory)(const std::string& dir);
    std::vector<DirectoryEntry> (*readDirectoryAt)(const FolderHandle& dir);
    std::optional<std::vector<DirectoryEntry>> (*readWholeDirectoryAt)(const FolderHandle& dir);
    std::optional<bool> (*directoryListsNameAt)(const FolderHandle& dir, const std::string& name);
    FsCause (*openFolder)(const std::string& path, FolderHandle& out);
    FsCause (*openSubFolder)(const FolderHandle& dir, std::string_view relative, FolderHandle& out);
    FsCause (*renameWithoutReplacing)(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                                      const std::string& to);
    FsCause (*renameReplacing)(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                               const std::string& to);
    FsCause (*linkEntry)(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                         const std::string& to);
    FsCause (*removeEntry)(const FolderHandle& dir, const std::string& name);
    FsCause (*createPlaceholder)(const FolderHandle& dir, const std::string& name);
    FsCause (*removePlaceholder)(const FolderHandle& dir, const std::string& name);
    FsCause (*exchangeEntries)(const FolderHandle& dirA, const std::string& a, const FolderHandle& dirB,
                               const std::string& b);
    std::string (*processTag)();
};

// The platform's own calls (defined in core/fs/<platform>/).
FileSystemCalls PlatformFileSystemCalls();

// The seam uses calls from now on; returns the ones it used until now.
FileSystemCalls UseFileSystemCalls(const FileSystemCalls& calls);
