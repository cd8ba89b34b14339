#include "Sandbox.h"
#include "support/Files.h"
#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

Sandbox::Sandbox() : m_previousDir(fs::current_path().string()), m_dir("quillfold-scenario")
{
    if (chdir(root().c_str()) != 0)
        throw std::runtime_error("cannot enter the sandbox folder " + root());
}

// Leaves the folder before m_dir removes it; a failure here must not hide the script's result.
Sandbox::~Sandbox()
{
    if (chdir(m_previousDir.c_str()) != 0)
        (void)chdir("/");
}

std::vector<std::string> Sandbox::ListFiles() const
{
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root(), ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_directory(ec) || it->is_symlink(ec))
            files.push_back(it->path().lexically_relative(root()).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Sandbox::FileContents() const
{
    std::vector<std::string> contents;
    std::set<std::pair<dev_t, ino_t>> seen;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root(), ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        struct stat st {};
        if (lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !seen.insert({st.st_dev, st.st_ino}).second)
            continue;
        contents.push_back(ReadFile(it->path().string()));
    }
    std::sort(contents.begin(), contents.end());
    return contents;
}
