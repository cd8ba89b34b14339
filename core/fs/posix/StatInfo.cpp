/*
 * Translates the result of stat() into the core's entry description: identity, kind and number of
 * names.
 */
#include "core/fs/posix/StatInfo.h"

namespace {

EntryKind KindOf(mode_t mode)
{
    // The mask drops the permission bits: mode 0100644 leaves 0100000, which is S_IFREG.
    switch (mode & S_IFMT) {
    case S_IFREG:
        return EntryKind::File;
    case S_IFDIR:
        return EntryKind::Directory;
    case S_IFLNK:
        return EntryKind::Link;
    case S_IFIFO:
        return EntryKind::Fifo;
    case S_IFSOCK:
        return EntryKind::Socket;
    case S_IFCHR:
        return EntryKind::CharDevice;
    case S_IFBLK:
        return EntryKind::BlockDevice;
    default:
        return EntryKind::Unknown;
    }
}

} // namespace

FileIdentity IdentityOf(const struct stat& st)
{
    // An inode number is unique only within its device, so both are needed to compare files.
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

EntryInfo InfoOf(const struct stat& st)
{
    return {IdentityOf(st), KindOf(st.st_mode), static_cast<std::uint64_t>(st.st_nlink)};
}
