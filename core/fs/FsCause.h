#pragma once

// Why a file-system operation failed, in the core's own terms: each platform turns its
// error codes into these (core/fs/<platform>/), and the core decides and words its
// messages by them alone.
enum class FsCause {
    None,         // no failure
    NotFound,     // nothing has the name, or a folder on the way is gone
    NotAFolder,   // a part of the path that should lead on is no folder
    NameTooLong,  // a name or a path longer than the file system takes
    AccessDenied, // the permissions refuse it
    NotPermitted, // the entry or the file system does not allow this operation
    ReadOnly,     // the file system is read-only
    Busy,         // the entry is in use by the system or another program
    InvalidName,  // a name or a request the file system does not take
    Exists,       // the new name is taken
    IsFolder,     // a folder where a file was meant
    FolderNotEmpty,
    Changed,      // what a look found changed before it could be opened
    Unsupported,  // the system or the file system does not offer the operation
    TooManyLinks, // the file has as many names as the file system allows
    CrossDevice,  // the two names are on different file systems
    NoSpace,      // the disk or the quota is full
    Loop,         // too many links on the way
    TooManyOpen,  // the process or the system holds too many open files
    NoMemory,
    IoError, // the disk or the connection failed
    Other,   // anything else
};
