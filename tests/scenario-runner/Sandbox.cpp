/*
 * Gives a script a temporary folder to work in and reads back what it left there. The constructor
 * makes the folder the process's current directory, so two live objects would disturb each other.
 * The destructor body unmounts and steps out first, because the members that delete the folders
 * are destroyed only after it. MountFat records its successes in m_mounts, the list the destructor
 * works from.
 */
#include "Sandbox.h"
#include "HostDisk.h"
#include "support/Files.h"
#include "support/HostCalls.h"
#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

Sandbox::Sandbox() : m_previousDir(PathBytes(fs::current_path())), m_dir("quillfold-scenario")
{
    std::error_code ec;
    fs::current_path(NativePath(root()), ec);
    if (ec)
        throw std::runtime_error("cannot enter the sandbox folder " + root());
}

// Leaves the folder and unmounts what was mounted in it before m_dir removes it; a failure
// here must not hide the script's result.
Sandbox::~Sandbox()
{
    // Newest first, so that a mount made inside an earlier one is gone before the outer one is
    // unmounted.
    for (auto mount = m_mounts.rbegin(); mount != m_mounts.rend(); ++mount)
        UnmountFat(*mount);
    std::error_code ec;
    // The error_code overload reports instead of throwing, since an exception leaving a destructor
    // would end the process.
    fs::current_path(NativePath(m_previousDir), ec);
    if (ec)
        fs::current_path(fs::current_path().root_path(), ec);
}

std::vector<std::string> Sandbox::ListFiles() const
{
    std::vector<std::string> files;
    std::error_code ec;
    const fs::path top = NativePath(root());
    for (auto it = fs::recursive_directory_iterator(top, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // is_directory follows links, so a link to a folder needs the second test to be listed.
        if (!it->is_directory(ec) || it->is_symlink(ec))
            files.push_back(PathBytes(it->path().lexically_relative(top)));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Sandbox::FileContents() const
{
    std::vector<std::string> contents;
    std::set<FileKey> seen;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(NativePath(root()), ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string path = PathBytes(it->path());
        const std::optional<FileKey> key = RegularFileKey(path);
        // insert reports false for a key already seen, so only the first of several hard links is
        // read.
        if (!key || !seen.insert(*key).second)
            continue;
        contents.push_back(ReadFile(path));
    }
    // Directory order is unspecified; sorting makes two results comparable.
    std::sort(contents.begin(), contents.end());
    return contents;
}

std::string Sandbox::MountFat(const std::string& path)
{
    if (std::string why = FatMountUnavailable(); !why.empty())
        return why;
    if (!m_images)
        m_images = std::make_unique<TempDir>("quillfold-fat");
    const std::string image = *m_images / ("fat" + std::to_string(m_mounts.size()) + ".img");
    const std::string mount = Absolute(path);
    std::error_code ec;
    fs::create_directories(NativePath(mount), ec);
    if (ec)
        return "cannot make a FAT image";
    if (std::string why = MountFatImage(image, mount); !why.empty())
        return why;
    // Recorded only after success. The count also names the next image: fat0.img, then fat1.img.
    m_mounts.push_back(mount);
    return {};
}
