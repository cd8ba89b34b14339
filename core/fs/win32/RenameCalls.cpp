#include "core/fs/FileSystem.h"
#include "core/fs/win32/NativeFolder.h"
#include "core/fs/win32/NtCalls.h"
#include "core/fs/win32/Win32FileSystem.h"
#include "core/fs/win32/Win32Text.h"
#include "core/text/NaturalOrder.h"

// The handle operations of the checked rename. Each acts on the entry it opened relative
// to its folder's handle, so the name checked is the file renamed. A change made through a
// folder forgets its listing (see Win32Folder).

namespace {

HANDLE Of(const FolderHandle& folder)
{
    return NativeFolder::Of(folder);
}

void Changed(const FolderHandle& folder)
{
    NativeFolder::FolderOf(folder).listed.clear();
}

bool SameFolder(const FolderHandle& a, const FolderHandle& b)
{
    FileIdentity x;
    FileIdentity y;
    return &a == &b
        || (win32::IdentityOfFolder(a, x) == FsCause::None && win32::IdentityOfFolder(b, y) == FsCause::None && x == y);
}

FsCause RenameOpened(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                     const std::string& to, bool replace)
{
    Changed(fromDir);
    Changed(toDir);
    OwnedHandle entry;
    if (const FsCause cause = OpenAt(Of(fromDir), Wide(from), OpenFor::Renaming, entry); cause != FsCause::None)
        return cause;
    return RenameHandle(entry.get(), Of(toDir), Wide(to), replace);
}

// A file system that ignores a change of letter case alone (Wine's, over a Linux file
// system that folds nothing, answers success and keeps the old spelling) gets it in two
// steps: the file steps aside to a name of its own, then takes the new spelling.
FsCause RenameThroughFreeName(const FolderHandle& dir, const std::string& from, const std::string& to)
{
    for (unsigned n = 0;; ++n) {
        const std::string aside = ".quillfold-case-" + win32::ProcessTag() + "-" + std::to_string(n);
        const FsCause moved = RenameOpened(dir, from, dir, aside, false);
        if (moved == FsCause::Exists)
            continue;
        if (moved != FsCause::None)
            return moved;
        const FsCause named = RenameOpened(dir, aside, dir, to, false);
        if (named != FsCause::None)
            RenameOpened(dir, aside, dir, from, false);
        return named;
    }
}

} // namespace

FsCause win32::RenameWithoutReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                                      const std::string& to)
{
    // Asked to give a file a name that reaches the file itself (another letter case, or
    // another of its hard links), the system answers success and may change nothing: such
    // a name is taken, as on a case-sensitive disk, and the caller decides.
    EntryInfo target;
    if (win32::LookAtEntry(toDir, to, target) == FsCause::None)
        return FsCause::Exists;
    return RenameOpened(fromDir, from, toDir, to, false);
}

FsCause win32::RenameReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                               const std::string& to)
{
    const FsCause renamed = RenameOpened(fromDir, from, toDir, to, true);
    if (renamed != FsCause::None || from == to || !FoldsEqual(from, to) || !SameFolder(fromDir, toDir))
        return renamed;
    if (win32::DirectoryListsNameAt(toDir, to).value_or(true))
        return FsCause::None;
    return RenameThroughFreeName(toDir, from, to);
}

FsCause win32::LinkEntry(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                         const std::string& to)
{
    Changed(toDir);
    OwnedHandle entry;
    if (const FsCause cause = OpenAt(Of(fromDir), Wide(from), OpenFor::Looking, entry); cause != FsCause::None)
        return cause;
    return LinkHandle(entry.get(), Of(toDir), Wide(to));
}

FsCause win32::RemoveEntry(const FolderHandle& dir, const std::string& name)
{
    Changed(dir);
    OwnedHandle entry;
    if (const FsCause cause = OpenAt(Of(dir), Wide(name), OpenFor::RemovingFile, entry); cause != FsCause::None)
        return cause;
    return DeleteOnClose(entry.get());
}

FsCause win32::CreatePlaceholder(const FolderHandle& dir, const std::string& name)
{
    Changed(dir);
    OwnedHandle entry;
    return OpenAt(Of(dir), Wide(name), OpenFor::CreatingFile, entry);
}

FsCause win32::RemovePlaceholder(const FolderHandle& dir, const std::string& name)
{
    return win32::RemoveEntry(dir, name);
}

FsCause win32::ExchangeEntries(const FolderHandle&, const std::string&, const FolderHandle&, const std::string&)
{
    // Windows has no atomic exchange of two names.
    return FsCause::Unsupported;
}
