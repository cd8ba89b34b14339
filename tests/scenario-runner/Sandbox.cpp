#include "Sandbox.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

Sandbox::Sandbox()
{
    m_previousDir = fs::current_path().string();
    std::string tmpl = (fs::temp_directory_path() / "quillfold-scenario-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr)
        throw std::runtime_error("cannot make a sandbox folder");
    m_root = tmpl;
    if (chdir(m_root.c_str()) != 0)
        throw std::runtime_error("cannot enter the sandbox folder " + m_root);
}

Sandbox::~Sandbox()
{
    // Leave the folder before removing it; a failure here must not hide the script's result.
    if (chdir(m_previousDir.c_str()) != 0)
        (void)chdir("/");
    std::error_code ec;
    fs::remove_all(m_root, ec);
}

std::vector<std::string> Sandbox::ListFiles() const
{
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(m_root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_directory(ec) || it->is_symlink(ec))
            files.push_back(it->path().lexically_relative(m_root).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> Sandbox::FileContents() const
{
    std::vector<std::string> contents;
    std::set<std::pair<dev_t, ino_t>> seen;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(m_root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        struct stat st {};
        if (lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !seen.insert({st.st_dev, st.st_ino}).second)
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::sort(contents.begin(), contents.end());
    return contents;
}
