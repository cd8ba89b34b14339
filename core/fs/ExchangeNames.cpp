#include "core/fs/ExchangeNames.h"
#include "core/fs/FileSystem.h"
#include "core/text/PathText.h"

namespace {

// One side of an exchange: the folder that holds the entry, and its name there.
struct Side {
    FolderHandle held; // the sub-folder a "/" in the name led to, if any
    const FolderHandle* folder = nullptr;
    std::string name;
};

// Reaches the entry of a name that may hold "/" from dir, and checks it is the stamped
// file and no folder.
FsCause Reach(const FolderHandle& dir, const std::string& relative, const EntryStamp& stamp, Side& side)
{
    const std::size_t nameStart = NameStart(relative);
    side.folder = &dir;
    side.name = relative.substr(nameStart);
    if (nameStart > 0) {
        if (const FsCause cause = OpenSubFolder(dir, FolderPart(relative), side.held); cause != FsCause::None)
            return cause;
        side.folder = &side.held;
    }
    EntryInfo entry;
    if (const FsCause cause = LookAtEntry(*side.folder, side.name, entry); cause != FsCause::None)
        return cause;
    if (entry.kind == EntryKind::Directory)
        return FsCause::IsFolder;
    return stamp.known() && !MayBeStamped(entry, stamp) ? FsCause::NotFound : FsCause::None;
}

} // namespace

FsCause ExchangeAt(const FolderHandle& dirA, const std::string& a, const EntryStamp& atA, const FolderHandle& dirB,
                   const std::string& b, const EntryStamp& atB)
{
    Side sideA;
    Side sideB;
    if (const FsCause cause = Reach(dirA, a, atA, sideA); cause != FsCause::None)
        return cause;
    if (const FsCause cause = Reach(dirB, b, atB, sideB); cause != FsCause::None)
        return cause;
    return ExchangeEntries(*sideA.folder, sideA.name, *sideB.folder, sideB.name);
}

// Kernels before 3.15 lack renameat2 (Unsupported); file systems without the exchange
// flag answer EINVAL (InvalidName) or EOPNOTSUPP (Unsupported).
bool ExchangeUnsupported(FsCause cause)
{
    return cause == FsCause::Unsupported || cause == FsCause::InvalidName;
}
