/*
 * Reads folders and looks at single paths through g_calls, the table of system calls that the
 * functions here share. Both folder readers step with NextEntry and close the folder before they
 * return. A failure comes back as an empty or shortened list, nullopt or false.
 */
#include "core/DirectoryReader.h"
#include "core/DirectorySyscalls.h"

#include <cerrno>
#include <cstring>

namespace {

DirectorySyscalls g_calls = SystemDirectorySyscalls();

EntryKind KindOf(const dirent& e)
{
    // Links stay Unknown: the walk stats them to learn where they lead.
    switch (e.d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Directory;
    default:
        return EntryKind::Unknown;
    }
}

bool IsDotOrDotDot(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// The next entry, or null at the end; errno tells a read that broke off from the end.
const dirent* NextEntry(DIR* d)
{
    // readdir leaves errno alone at the end of a folder, so a value left by an earlier call would
    // look like a failure.
    errno = 0;
    return g_calls.readdir(d);
}

} // namespace

DirectorySyscalls SystemDirectorySyscalls()
{
    return {&::opendir, &::readdir, &::stat, &::lstat};
}

DirectorySyscalls UseDirectorySyscalls(const DirectorySyscalls& calls)
{
    const DirectorySyscalls previous = g_calls;
    g_calls = calls;
    return previous;
}

std::vector<DirectoryEntry> ReadDirectory(const std::string& dir)
{
    std::vector<DirectoryEntry> entries;
    DIR* d = g_calls.opendir(dir.c_str());
    if (d == nullptr)
        return entries;
    while (const dirent* e = NextEntry(d)) {
        if (!IsDotOrDotDot(e->d_name))
            entries.push_back({e->d_name, KindOf(*e)});
    }
    closedir(d);
    return entries;
}

std::optional<bool> DirectoryListsName(const std::string& dir, const std::string& name)
{
    DIR* d = g_calls.opendir(dir.c_str());
    if (d == nullptr)
        return std::nullopt;
    bool found = false;
    while (!found) {
        const dirent* e = NextEntry(d);
        if (e == nullptr)
            break;
        found = name == e->d_name;
    }
    // Decided before closedir, which may change errno. A name that was found settles the answer,
    // however the rest would read.
    const bool readToTheEnd = found || errno == 0;
    closedir(d);
    if (!readToTheEnd)
        return std::nullopt;
    return found;
}

bool StatDirectory(const std::string& path, FolderIdentity& id)
{
    struct stat st {};
    if (g_calls.stat(path.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        // stat itself succeeded, so errno has to be set here for the caller to learn the reason.
        errno = ENOTDIR;
        return false;
    }
    id = {st.st_dev, st.st_ino};
    return true;
}

bool IsFolderEntry(const std::string& path)
{
    struct stat st {};
    // lstat sees a link to a folder as a link, so this is false where StatDirectory can be true.
    return g_calls.lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
