#pragma once
#include "support/TempDir.h"
#include <memory>
#include <string>
#include <vector>

// A fresh, empty folder that is the current directory while one script runs; the
// previous current directory comes back and the folder goes, with all it holds, at the end.
class Sandbox {
public:
    Sandbox(); // throws std::runtime_error when the folder cannot be made or entered
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::string& root() const { return m_dir.path(); }
    // The absolute path of a script PATH, which is relative to the sandbox.
    std::string Absolute(const std::string& path) const { return m_dir / path; }
    // Every file and link below the sandbox, relative and sorted; links are not followed
    // and folders are not listed.
    std::vector<std::string> ListFiles() const;
    // What the regular files below the sandbox hold, one entry per file (a file with
    // several hard links counts once), sorted.
    std::vector<std::string> FileContents() const;
    // Mounts a fresh FAT image at the script path (made if missing) with fusefat: a disk
    // that ignores letter case, as removable ones do. It is unmounted before the sandbox
    // goes, and its image lies outside the sandbox. Returns why not, or "" when mounted.
    std::string MountFat(const std::string& path);

private:
    std::string m_previousDir;
    std::unique_ptr<TempDir> m_images; // made with the first mount
    std::vector<std::string> m_mounts; // absolute
    TempDir m_dir;                     // goes after the destructor has left it
};
