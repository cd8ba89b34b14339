#include "TreeSnapshot.h"
#include "support/Files.h"
#include <filesystem>
#include <sys/stat.h>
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

} // namespace

bool IdentityOf(const std::string& path, Inode& inode)
{
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return false;
    inode = {st.st_dev, st.st_ino};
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
        SnapshotFile& file = snapshot[{st.st_dev, st.st_ino}];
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
    return std::make_pair(inode, path.substr(slash + 1));
}
