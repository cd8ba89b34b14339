/*
 * Maps errno values to the core's causes with one switch, in which codes the core need not tell
 * apart share a case. The other two functions correct single codes whose meaning depends on the
 * call that set them. A value the switch does not list becomes Other, so no failure reads as None.
 */
#include "core/fs/posix/ErrnoCause.h"

#include <cerrno>

FsCause CauseOfErrno(int err)
{
    switch (err) {
    case 0:
        return FsCause::None;
    case ENOENT:
        return FsCause::NotFound;
    case ENOTDIR:
        return FsCause::NotAFolder;
    case ENAMETOOLONG:
        return FsCause::NameTooLong;
    case EACCES:
        return FsCause::AccessDenied;
    case EPERM:
        return FsCause::NotPermitted;
    case EROFS:
        return FsCause::ReadOnly;
    case EBUSY:
    case ETXTBSY:
        return FsCause::Busy;
    case EINVAL:
    case EILSEQ:
        return FsCause::InvalidName;
    case EEXIST:
        return FsCause::Exists;
    case EISDIR:
        return FsCause::IsFolder;
    case ENOTEMPTY:
        return FsCause::FolderNotEmpty;
    case EAGAIN:
        return FsCause::Changed;
    case ENOSYS:
    // Where both names have one value, as on Linux, a second case label would not compile, hence
    // the condition.
    case EOPNOTSUPP:
#if ENOTSUP != EOPNOTSUPP
    case ENOTSUP:
#endif
        return FsCause::Unsupported;
    case EMLINK:
        return FsCause::TooManyLinks;
    case EXDEV:
        return FsCause::CrossDevice;
    case ENOSPC:
    case EDQUOT:
        return FsCause::NoSpace;
    case ELOOP:
        return FsCause::Loop;
    case EMFILE:
    case ENFILE:
        return FsCause::TooManyOpen;
    case ENOMEM:
        return FsCause::NoMemory;
    case EIO:
        return FsCause::IoError;
    default:
        return FsCause::Other;
    }
}

FsCause CauseOfNoReplaceErrno(int err)
{
    // The general table would make EINVAL InvalidName and end the rename there; Unsupported is
    // what sends MoveNoReplace on to link and unlink.
    return err == EINVAL ? FsCause::Unsupported : CauseOfErrno(err);
}

int FailedStepErrno(int err)
{
    return err == ENOENT || err == ENOTDIR ? EAGAIN : err;
}
