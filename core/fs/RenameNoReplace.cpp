#include "core/fs/RenameNoReplace.h"
#include "core/fs/FileSystem.h"
#include "core/text/NaturalOrder.h"
#include "core/text/PathText.h"

#include <chrono>
#include <thread>

// The checked rename, written over the seam's handle operations: each step is one call
// that a platform defines, and the decisions between them are the same on every one.

namespace {

// One end of a rename: the folder that holds the entry, and its name there.
struct End {
    const FolderHandle* folder;
    std::string name;
};

FsCause Look(const End& end, EntryInfo& out)
{
    return LookAtEntry(*end.folder, end.name, out);
}

FsCause Rename(const End& from, const End& to)
{
    return RenameReplacing(*from.folder, from.name, *to.folder, to.name);
}

// Reaches the folder of a name that may hold separators from dir, links not followed.
FsCause Resolve(const FolderHandle& dir, const std::string& relative, FolderHandle& held, End& end)
{
    const std::size_t nameStart = NameStart(relative);
    if (nameStart == 0) {
        end = {&dir, relative};
        return FsCause::None;
    }
    if (const FsCause cause = OpenSubFolder(dir, FolderPart(relative), held); cause != FsCause::None)
        return cause;
    end = {&held, relative.substr(nameStart)};
    return FsCause::None;
}

bool SameEntry(const End& a, const End& b)
{
    if (a.name != b.name)
        return false;
    if (a.folder == b.folder)
        return true;
    FileIdentity x;
    FileIdentity y;
    return IdentityOfFolder(*a.folder, x) == FsCause::None && IdentityOfFolder(*b.folder, y) == FsCause::None && x == y;
}

// A name that is no entry (a folder part alone, ".", "..") cannot be renamed to or from.
bool IsEntryName(const std::string& name)
{
    return !name.empty() && name != "." && name != "..";
}

// True when `to` reaches the very directory entry of `from` under another spelling, as a
// case-insensitive file system answers for the same name in other letter case. File
// number 0 says nothing, and names that do not fold equal are two entries whatever the
// numbers say.
bool NamesSourceItself(const End& from, const End& to)
{
    if (!FoldsEqual(from.name, to.name))
        return false;
    EntryInfo a;
    EntryInfo b;
    if (Look(from, a) != FsCause::None || Look(to, b) != FsCause::None)
        return false;
    if (a.identity != b.identity || a.identity.file == 0)
        return false;
    // With one link both names reach the one entry. With more, `to` may be another hard
    // link, a separate name that must not be replaced; it is the source's own entry only
    // when its exact spelling is not listed, that is when the file system folded it.
    if (b.names == 1)
        return true;
    // A directory that cannot be read counts as listing it, which keeps to the refusing side.
    return !DirectoryListsNameAt(*to.folder, to.name).value_or(true);
}

// A temporary name in from's folder that nothing holds yet.
std::string FreeName(const End& from)
{
    for (unsigned n = 0;; ++n) {
        std::string name = ".quillfold-" + ProcessTag() + "-" + std::to_string(n);
        EntryInfo entry;
        if (Look({from.folder, name}, entry) != FsCause::None)
            return name;
    }
}

// Whether nothing answers to the name, now or within a moment: a FUSE file system that
// folds letter case lets the kernel keep the other spelling of a renamed name for as long
// as its entries are cached, a second by default.
bool GoneSoon(const End& end)
{
    constexpr int kLooks = 30;
    for (int look = 0;; ++look) {
        EntryInfo entry;
        if (const FsCause cause = Look(end, entry); cause != FsCause::None)
            return cause == FsCause::NotFound;
        if (look == kLooks)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// A file system that gives file number 0 cannot tell whether a name in other letter case
// is the source or another file: the source steps aside to a temporary name, and the
// target is free exactly when the name it held went with it.
FsCause RenameThroughTemporaryName(const End& from, const End& to)
{
    const End aside{from.folder, FreeName(from)};
    if (const FsCause cause = Rename(from, aside); cause != FsCause::None)
        return cause;
    const bool stillThere = !GoneSoon(to);
    const End& back = stillThere ? from : to;
    if (const FsCause cause = Rename(aside, back); cause != FsCause::None)
        return cause;
    return stillThere ? FsCause::Exists : FsCause::None;
}

bool FileNumberUnknown(const End& from, const End& to)
{
    EntryInfo a;
    EntryInfo b;
    return Look(from, a) == FsCause::None && Look(to, b) == FsCause::None
        && (a.identity.file == 0 || b.identity.file == 0) && a.kind == b.kind;
}

// `to` exists: only a change of letter case of the source itself may go ahead.
FsCause RenameOntoExisting(const End& from, const End& to)
{
    if (NamesSourceItself(from, to))
        return Rename(from, to);
    if (from.folder == to.folder && FoldsEqual(from.name, to.name) && FileNumberUnknown(from, to))
        return RenameThroughTemporaryName(from, to);
    return FsCause::Exists;
}

// For file systems without hard links (vfat). The new name is taken first, by an empty
// file made only where nothing holds it, and the rename replaces just that: a name the
// file system cannot hold fails before the file moves (fusefat deletes a file it is asked
// to rename to such a name). Only here is there a race: a file that another program puts
// in the placeholder's stead before the rename is replaced.
FsCause RenameAfterCheck(const End& from, const End& to)
{
    EntryInfo entry;
    const FsCause look = Look(to, entry);
    if (look == FsCause::None)
        return RenameOntoExisting(from, to);
    // Only a target known to be missing may be renamed onto: after any other failure
    // (an I/O error, access denied, no memory) the target may well exist, and the plain
    // rename would replace it.
    if (look != FsCause::NotFound)
        return look;
    if (const FsCause placeholder = CreatePlaceholder(*to.folder, to.name); placeholder != FsCause::None)
        return placeholder == FsCause::Exists ? RenameOntoExisting(from, to) : placeholder;
    const FsCause moved = Rename(from, to);
    if (moved != FsCause::None)
        RemovePlaceholder(*to.folder, to.name);
    return moved;
}

bool RefusesHardLinks(FsCause cause)
{
    return cause == FsCause::NotPermitted || cause == FsCause::Unsupported || cause == FsCause::TooManyLinks;
}

// A link never replaces its target, so link plus unlink is a rename that cannot replace.
FsCause RenameByLink(const End& from, const End& to)
{
    const FsCause linked = LinkEntry(*from.folder, from.name, *to.folder, to.name);
    if (linked == FsCause::None) {
        const FsCause removed = RemoveEntry(*from.folder, from.name);
        if (removed != FsCause::None)
            RemoveEntry(*to.folder, to.name);
        return removed;
    }
    if (linked == FsCause::Exists)
        return RenameOntoExisting(from, to);
    if (RefusesHardLinks(linked))
        return RenameAfterCheck(from, to);
    return linked;
}

FsCause MoveNoReplace(const End& from, const End& to)
{
    const FsCause moved = RenameWithoutReplacing(*from.folder, from.name, *to.folder, to.name);
    if (moved == FsCause::Exists)
        return RenameOntoExisting(from, to);
    // The system or the file system cannot refuse to replace: link and unlink instead.
    if (moved == FsCause::Unsupported)
        return RenameByLink(from, to);
    return moved;
}

// After the rename: were what now bears the new name not the listed file (a process
// swapped something in between the look and the rename, which no system rules out), it
// goes back where it was found.
RenameResult CheckAfter(const End& from, const End& to, const std::string& toName, const EntryStamp& listed)
{
    EntryInfo entry;
    // A look that fails tells nothing: the rename itself succeeded.
    if (Look(to, entry) != FsCause::None)
        return {};
    const bool folder = entry.kind == EntryKind::Directory;
    if (!folder && (!listed.known() || MayBeStamped(entry, listed)))
        return {};
    if (MoveNoReplace(to, from) != FsCause::None)
        return {FsCause::Exists, toName};
    return {folder ? FsCause::IsFolder : FsCause::NotFound, {}};
}

} // namespace

RenameResult RenameNoReplaceAt(const FolderHandle& dir, const std::string& from, const std::string& to,
                               const EntryStamp& listed)
{
    FolderHandle fromHeld;
    FolderHandle toHeld;
    End source{};
    End target{};
    if (const FsCause cause = Resolve(dir, from, fromHeld, source); cause != FsCause::None)
        return {cause, {}};
    // Folders are read, never written. A record reaches one when its file's name ends in
    // a dot ("photo." has the path "photo"): renaming it would move all beneath it.
    EntryInfo entry;
    if (const FsCause cause = Look(source, entry); cause != FsCause::None)
        return {cause, {}};
    if (entry.kind == EntryKind::Directory || !IsEntryName(source.name))
        return {FsCause::IsFolder, {}};
    if (listed.known() && !MayBeStamped(entry, listed))
        return {FsCause::NotFound, {}};
    if (const FsCause cause = Resolve(dir, to, toHeld, target); cause != FsCause::None)
        return {cause, {}};
    if (SameEntry(source, target))
        return {};
    if (!IsEntryName(target.name))
        return {FsCause::Exists, {}};
    if (const FsCause cause = MoveNoReplace(source, target); cause != FsCause::None)
        return {cause, {}};
    return CheckAfter(source, target, to, listed);
}

FsCause OpenListedFolder(const std::string& path, const std::optional<FolderIdentity>& identity, FolderHandle& out)
{
    FolderHandle opened;
    if (const FsCause cause = OpenFolder(path, opened); cause != FsCause::None)
        return cause;
    FileIdentity found;
    // A weak identity has no file number to compare: the real path opened is the rest of it.
    if (identity
        && (IdentityOfFolder(opened, found) != FsCause::None || found.volume != identity->volume
            || (!identity->weak && found.file != identity->file)))
        return FsCause::NotFound;
    out = std::move(opened);
    return FsCause::None;
}
