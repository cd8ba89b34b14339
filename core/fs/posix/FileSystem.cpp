#include "core/fs/FileSystem.h"
#include "core/fs/posix/ErrnoCause.h"
#include "core/fs/posix/StatInfo.h"

#include <cerrno>
#include <fcntl.h>

FsCause LookAtEntry(int dir, const std::string& name, EntryInfo& out)
{
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return CauseOfErrno(errno);
    out = InfoOf(st);
    return FsCause::None;
}
