/*
 * Swaps the names of two files through g_exchange, a replaceable call that starts out as
 * SystemExchange. ExchangeRecordFiles builds both paths from the records' current names and hands
 * them to ExchangeNames, which turns folders away before it makes the call. Errors come back as
 * errno values, and ExchangeUnsupported tells which of them count as the swap being unavailable.
 */
#include "core/ExchangeNames.h"
#include "core/FileRecord.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_EXCHANGE
#define RENAME_EXCHANGE (1 << 1)
#endif

namespace {

int SystemExchange(const char* a, const char* b)
{
#ifdef SYS_renameat2
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE));
#else
    // ExchangeUnsupported accepts ENOSYS, so a build without the call reads like a kernel without
    // it.
    errno = ENOSYS;
    return -1;
#endif
}

ExchangeSyscall g_exchange = &SystemExchange;

// 0 for a file or link that is there, EISDIR for a folder, else why it cannot be looked at.
int NotAFolder(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno;
    // lstat does not follow links, so a link to a folder gives 0 and can be exchanged.
    return S_ISDIR(st.st_mode) ? EISDIR : 0;
}

} // namespace

int ExchangeNames(const std::string& a, const std::string& b)
{
    if (const int err = NotAFolder(a))
        return err;
    if (const int err = NotAFolder(b))
        return err;
    return g_exchange(a.c_str(), b.c_str()) == 0 ? 0 : errno;
}

bool ExchangeUnsupported(int error)
{
    return error == ENOSYS || error == EINVAL || error == EOPNOTSUPP;
}

int ExchangeRecordFiles(const FILESTRUCT& a, const FILESTRUCT& b)
{
    return ExchangeNames(FullPath(a, a.strName), FullPath(b, b.strName));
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
