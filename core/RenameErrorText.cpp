/*
 * Turns an errno value into a message in two steps, first to a cause and then to its text, so that
 * related codes share one wording. The text for a stranded entry depends on its path alone.
 */
#include "core/RenameErrorText.h"

#include <cerrno>

namespace {

enum class Cause { PathNotFound, NoAccess, InvalidName, Other };

Cause CauseOf(int nError)
{
    switch (nError) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return Cause::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY:
        return Cause::NoAccess;
    case EINVAL:
    case EILSEQ:
        return Cause::InvalidName;
    // EEXIST lands here too, and the general text already speaks of a name that exists.
    default:
        return Cause::Other;
    }
}

} // namespace

std::string GetRenameErrorText(int nError)
{
    // Without a default label, compilers that check enum switches can warn when a new Cause has no
    // text.
    switch (CauseOf(nError)) {
    case Cause::PathNotFound:
        return "Error renaming file. Path not found.";
    case Cause::NoAccess:
        return "Error renaming file. Couldn't access destination file. Make sure the file name "
               "doesn't already exist, and that your have the proper privileges for accessing the file.";
    case Cause::InvalidName:
        return "Error renaming file. Make sure the file name doesn't contain any invalid characters.";
    case Cause::Other:
        break;
    }
    // No full stop: the caller appends its question right after the last word.
    return "Error renaming file. Make sure the file name doesn't already exist";
}

std::string GetStrandedEntryText(const std::string& path)
{
    // The path ends the message with no full stop, which could be read as part of the name.
    return "Error renaming file. Another program put something else in the file's place during the rename, and "
           "it could not be moved back. It is now at "
        + path;
}
