/*
 * Lists a folder's entries with the kind that the directory read itself reports, and identifies a
 * folder by its device and inode.
 */
#include "platform/DirectoryReader.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

EntryKind KindOf(const dirent& e)
{
    // Links stay Unknown: the walk stats them to learn where they lead.
    switch (e.d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Directory;
    // File systems that report no type give DT_UNKNOWN, which lands here too.
    default:
        return EntryKind::Unknown;
    }
}

bool IsDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

} // namespace

std::vector<DirectoryEntry> ReadDirectory(const std::string& dir)
{
    std::vector<DirectoryEntry> entries;
    DIR* d = opendir(dir.c_str());
    // A folder that cannot be opened gives the same empty list as an empty folder.
    if (d == nullptr)
        return entries;
    while (const dirent* e = readdir(d)) {
        if (!IsDotOrDotDot(e->d_name))
            entries.push_back({e->d_name, KindOf(*e)});
    }
    closedir(d);
    return entries;
}

bool StatDirectory(const std::string& path, FolderIdentity& id)
{
    struct stat st {};
    // stat follows links, so a link to a folder passes with the target's identity. On failure id
    // is left untouched.
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    id = {st.st_dev, st.st_ino};
    return true;
}
