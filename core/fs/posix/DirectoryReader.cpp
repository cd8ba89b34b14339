#include "core/fs/DirectoryReader.h"
#include "core/fs/posix/DirectoryReadHook.h"
#include "core/fs/posix/NativeFolder.h"
#include "core/fs/posix/PosixFileSystem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

ReadEntryCall g_readEntry = &::readdir;

EntryKind KindOf(const dirent& e)
{
    // Links stay Unknown: the walk looks at them to learn where they lead.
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
    errno = 0;
    return g_readEntry(d);
}

// A stream over the folder that dir holds, from its first entry; null with errno set.
DIR* OpenStream(int dir, const char* path)
{
    const int fd = openat(dir, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    DIR* d = fdopendir(fd);
    if (d == nullptr) {
        const int err = errno;
        close(fd);
        errno = err;
    }
    return d;
}

// Every entry of the stream, and whether the read went to the end.
std::pair<std::vector<DirectoryEntry>, bool> ReadStreamToEnd(DIR* d)
{
    std::vector<DirectoryEntry> entries;
    if (d == nullptr)
        return {entries, false};
    while (const dirent* e = NextEntry(d)) {
        if (!IsDotOrDotDot(e->d_name))
            entries.push_back({e->d_name, KindOf(*e)});
    }
    const bool whole = errno == 0;
    closedir(d);
    return {std::move(entries), whole};
}

std::vector<DirectoryEntry> ReadStream(DIR* d)
{
    return ReadStreamToEnd(d).first;
}

std::optional<bool> StreamListsName(DIR* d, const std::string& name)
{
    if (d == nullptr)
        return std::nullopt;
    bool found = false;
    while (!found) {
        const dirent* e = NextEntry(d);
        if (e == nullptr)
            break;
        found = name == e->d_name;
    }
    const bool readToTheEnd = found || errno == 0;
    closedir(d);
    if (!readToTheEnd)
        return std::nullopt;
    return found;
}

} // namespace

ReadEntryCall UseReadEntryCall(ReadEntryCall call)
{
    const ReadEntryCall previous = g_readEntry;
    g_readEntry = call;
    return previous;
}

std::vector<DirectoryEntry> posix::ReadDirectory(const std::string& dir)
{
    return ReadStream(OpenStream(AT_FDCWD, dir.c_str()));
}

std::vector<DirectoryEntry> posix::ReadDirectoryAt(const FolderHandle& dir)
{
    return ReadStream(OpenStream(NativeFolder::Of(dir), "."));
}

std::optional<std::vector<DirectoryEntry>> posix::ReadWholeDirectoryAt(const FolderHandle& dir)
{
    auto [entries, whole] = ReadStreamToEnd(OpenStream(NativeFolder::Of(dir), "."));
    if (!whole)
        return std::nullopt;
    return std::move(entries);
}

std::optional<bool> posix::DirectoryListsNameAt(const FolderHandle& dir, const std::string& name)
{
    return StreamListsName(OpenStream(NativeFolder::Of(dir), "."), name);
}
