/*
 * Turns the cause of a failed rename into the text shown for it, in two steps: MessageFor narrows
 * the cause to a group, and GetRenameErrorText picks that group's text. The text for a stranded
 * file is built apart from this, from the path alone.
 */
#include "core/rename/RenameErrorText.h"

namespace {

// The four messages, each for a group of causes.
enum class Message { PathNotFound, NoAccess, InvalidName, Other };

Message MessageFor(FsCause cause)
{
    switch (cause) {
    case FsCause::NotFound:
    case FsCause::NotAFolder:
    case FsCause::NameTooLong:
        return Message::PathNotFound;
    case FsCause::AccessDenied:
    case FsCause::NotPermitted:
    case FsCause::ReadOnly:
    case FsCause::Busy:
        return Message::NoAccess;
    case FsCause::InvalidName:
        return Message::InvalidName;
    // Takes in each cause not listed above, FsCause::Exists among them, so a newly added cause
    // gets the general text until it is given a group.
    default:
        return Message::Other;
    }
}

} // namespace

std::string GetRenameErrorText(FsCause cause)
{
    switch (MessageFor(cause)) {
    case Message::PathNotFound:
        return "Error renaming file. Path not found.";
    case Message::NoAccess:
        return "Error renaming file. Couldn't access destination file. Make sure the file name "
               "doesn't already exist, and that your have the proper privileges for accessing the file.";
    case Message::InvalidName:
        return "Error renaming file. Make sure the file name doesn't contain any invalid characters.";
    // Falls to the return after the switch, which also serves a value no case matches.
    case Message::Other:
        break;
    }
    // No full stop: the caller appends its question right after the last word.
    return "Error renaming file. Make sure the file name doesn't already exist";
}

std::string GetStrandedEntryText(const std::string& path)
{
    return "Error renaming file. Another program put something else in the file's place during the rename, and "
           "it could not be moved back. It is now at "
        + path;
}
