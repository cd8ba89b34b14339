#include "TreeSnapshot.h"
#include "support/Files.h"
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string ReadLink(const std::string& path)
{
    std::string target(4096, '\0');
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    target.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return target;
}

constexpr long kFuseMagic = 0x65735546;

// Where inodes are not kept a file is known by what it holds: every file of a case holds a
// text of its own, and FAT has no hard links.
Inode FileIdentity(const std::string& path, const struct stat& st)
{
    if (S_ISREG(st.st_mode) && OnFatDisk(path))
        return {st.st_dev, static_cast<ino_t>(std::hash<std::string>{}(ReadFile(path)))};
    return {st.st_dev, st.st_ino};
}

// The name as the folder spells it, on a disk that ignores letter case.
std::string SpeltAsOnDisk(const std::string& folder, const std::string& name)
{
    if (!OnFatDisk(folder))
        return name;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string onDisk = entry.path().filename().string();
        if (Lowered(onDisk) == Lowered(name))
            return onDisk;
    }
    return name;
}

} // namespace

std::string Lowered(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

// fusefat is the only FUSE file system the cases mount.
bool OnFatDisk(const std::string& path)
{
    struct statfs fs {};
    return statfs(path.c_str(), &fs) == 0 && fs.f_type == kFuseMagic;
}

bool IdentityOf(const std::string& path, Inode& inode)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return false;
    inode = FileIdentity(path, st);
    return true;
}

TreeSnapshot TakeSnapshot(const std::string& folder)
{
    TreeSnapshot snapshot;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string path = it->path().string();
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
            continue;
        SnapshotFile& file = snapshot[FileIdentity(path, st)];
        if (file.paths.empty()) {
            file.isLink = S_ISLNK(st.st_mode);
            file.data = file.isLink ? ReadLink(path) : ReadFile(path);
        }
        file.paths.insert(it->path().lexically_relative(folder).string());
    }
    return snapshot;
}

std::multiset<std::pair<std::string, std::size_t>> Holdings(const TreeSnapshot& snapshot)
{
    std::multiset<std::pair<std::string, std::size_t>> holdings;
    for (const auto& [inode, file] : snapshot)
        holdings.insert({(file.isLink ? "link to " : "") + file.data, file.paths.size()});
    return holdings;
}

// The folder a path of a folder reaches, following links.
bool FolderIdentityOf(const std::string& folder, Inode& inode)
{
    struct stat st {};
    if (stat(folder.empty() ? "." : folder.c_str(), &st) != 0)
        return false;
    inode = {st.st_dev, st.st_ino};
    return true;
}

// The directory entry a path reaches: its folder's identity and its last component.
std::optional<Entry> EntryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    Inode inode{};
    if (!FolderIdentityOf(folder, inode))
        return std::nullopt;
    return std::make_pair(inode, SpeltAsOnDisk(folder, path.substr(slash + 1)));
}
