#include "core/fs/ExchangeNames.h"
#include "core/PathText.h"
#include "core/fs/posix/ErrnoCause.h"
#include "core/fs/posix/FolderPaths.h"
#include "core/fs/posix/NativeFolder.h"
#include "core/fs/posix/StatInfo.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_EXCHANGE
#define RENAME_EXCHANGE (1 << 1)
#endif

namespace {

int SystemExchange(int dirA, const char* a, int dirB, const char* b)
{
#ifdef SYS_renameat2
    return static_cast<int>(syscall(SYS_renameat2, dirA, a, dirB, b, RENAME_EXCHANGE));
#else
    errno = ENOSYS;
    return -1;
#endif
}

ExchangeSyscall g_exchange = &SystemExchange;

int OpenAt(int dir, const char* path, int flags)
{
    return ::openat(dir, path, flags);
}

// One side of an exchange: the folder that holds the entry, and its name there.
struct Side {
    FolderHandle held; // the sub-folder a "/" in the name led to, if any
    int dir = -1;
    std::string name;
};

// Reaches the entry of a name that may hold "/" from dir, and checks it is the stamped
// file and no folder. Returns 0 or an errno value.
int Reach(const FolderHandle& dir, const std::string& relative, const EntryStamp& stamp, Side& side)
{
    const std::size_t nameStart = NameStart(relative);
    side.dir = NativeFolder::Of(dir);
    side.name = relative.substr(nameStart);
    if (nameStart > 0) {
        if (const int err = OpenSubFolder(NativeFolder::Of(dir), FolderPart(relative), side.held, &OpenAt))
            return err;
        side.dir = NativeFolder::Of(side.held);
    }
    struct stat st {};
    if (::fstatat(side.dir, side.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return stamp.known() && !MayBeStamped(InfoOf(st), stamp) ? ENOENT : 0;
}

} // namespace

FsCause ExchangeAt(const FolderHandle& dirA, const std::string& a, const EntryStamp& atA, const FolderHandle& dirB,
                   const std::string& b, const EntryStamp& atB)
{
    Side sideA;
    Side sideB;
    if (const int err = Reach(dirA, a, atA, sideA))
        return CauseOfErrno(err);
    if (const int err = Reach(dirB, b, atB, sideB))
        return CauseOfErrno(err);
    return g_exchange(sideA.dir, sideA.name.c_str(), sideB.dir, sideB.name.c_str()) == 0 ? FsCause::None
                                                                                         : CauseOfErrno(errno);
}

// Kernels before 3.15 lack renameat2 (ENOSYS); file systems without the exchange flag
// answer EINVAL or EOPNOTSUPP.
bool ExchangeUnsupported(FsCause cause)
{
    return cause == FsCause::Unsupported || cause == FsCause::InvalidName;
}

ExchangeSyscall SystemExchangeSyscall()
{
    return &SystemExchange;
}

ExchangeSyscall UseExchangeSyscall(ExchangeSyscall call)
{
    const ExchangeSyscall previous = g_exchange;
    g_exchange = call;
    return previous;
}
