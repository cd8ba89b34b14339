#include "Sandbox.h"
#include "support/Files.h"
#include <algorithm>
#include <cstdlib>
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

namespace {
// Single quotes around a word, for a shell.
std::string ShellWord(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool Shell(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}
} // namespace

// Leaves the folder and unmounts what was mounted in it before m_dir removes it; a failure
// here must not hide the script's result.
Sandbox::~Sandbox()
{
    for (auto mount = m_mounts.rbegin(); mount != m_mounts.rend(); ++mount)
        Shell("fusermount -u -z " + ShellWord(*mount));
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

std::string Sandbox::MountFat(const std::string& path)
{
    for (const char* tool : {"mkfs.vfat", "fusefat", "fusermount"}) {
        if (!Shell(std::string("command -v ") + tool))
            return std::string(tool) + " is not installed";
    }
    if (!m_images)
        m_images = std::make_unique<TempDir>("quillfold-fat");
    const std::string image = *m_images / ("fat" + std::to_string(m_mounts.size()) + ".img");
    const std::string mount = Absolute(path);
    std::error_code ec;
    fs::create_directories(mount, ec);
    if (ec || !Shell("truncate -s 8M " + ShellWord(image) + " && mkfs.vfat " + ShellWord(image)))
        return "cannot make a FAT image";
    if (!Shell("fusefat -o rw+,use_ino " + ShellWord(image) + " " + ShellWord(mount)))
        return "fusefat cannot mount a FAT image here";
    m_mounts.push_back(mount);
    return {};
}
