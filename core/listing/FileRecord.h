#pragma once
#include "core/fs/RenameNoReplace.h"
#include "core/listing/Folder.h"
#include <optional>
#include <string>

// One listed file. Every string is a byte string: names that are not valid UTF-8
// are kept exactly as the file system gave them.
struct FILESTRUCT {
    FolderRef strDir;        // the folder: its path, ending with "/" (may be empty), and identity
    std::string strName;     // current base name (file name without its last dot and extension)
    std::string strExt;      // extension without the dot; may be empty
    std::string strNewName;  // new base name built from the format, for preview run nNewNameRun
    std::string strOrigName; // base name when the file was added
    int nID = 0;             // unique among the listed records, 1 or more
    // The name on disk ends in a dot ("data."): shown as every name is, and kept on disk.
    // Without it an empty extension means a name without any dot ("README").
    bool bTrailingDot = false;
    // The preview run (see PreviewRuns) whose format strNewName was built from, 0 for
    // none: the name is worked out when first read after a run, not on every keystroke.
    int nNewNameRun = 0;
    // What the entry was when listed (inode and kind): a rename goes ahead only while the
    // name still holds that file.
    EntryStamp stEntry;
};

// Returns the record's file name on disk under the given base name: the extension after
// a dot, or for an empty extension the trailing dot the file had ("data.") or none at
// all ("README"; Linux keeps a trailing dot, so "README." would name another file).
std::string DiskName(const FILESTRUCT& rec, const std::string& base);

// Returns the record's name under the given base name as the list shows it. On Windows a
// name is its base name, a dot and the extension, the dot shown even where the extension
// is empty ("README."), as that platform writes such names: its paths drop a trailing
// dot. Elsewhere it is DiskName, so a row reads exactly as the disk does.
std::string DisplayName(const FILESTRUCT& rec, const std::string& base);

// The name of the record's file in the folder that holds it: DiskName under strName, from
// its last "/" on (a rename whose new name held a "/" moved the file to another folder).
// SameEntryName compares two such names without joining them, since the duplicate test
// asks it for every file added; AppendEntryName appends one to bytes.
bool SameEntryName(const FILESTRUCT& a, const FILESTRUCT& b);
void AppendEntryName(const FILESTRUCT& rec, std::string& bytes);

// Returns the on-disk path of the record's file under the given base name: its folder,
// then DiskName. A path whose name and extension are both empty names the record's own
// folder (without its trailing separator), so a rename onto it finds it taken.
std::string FullPath(const FILESTRUCT& rec, const std::string& base);

// The folder that a run of renames goes through, kept open from one rename to the next: a
// pass over rows in one folder opens it once. Each rename is handed the one it goes
// through; a fresh one opens the record's folder afresh.
class HeldFolder {
public:
    // Opens the folder by its path, checked by identity (else NotFound: the path now leads
    // to another folder), unless it is the one held; from then on it is the one held.
    FsCause reach(const FolderRef& folder);
    // The folder reached last; valid after reach answered None.
    const FolderHandle& handle() const { return m_handle; }

private:
    std::optional<FolderRef> m_folder;
    FolderHandle m_handle;
};

// Renames the record's file from its current name to the given base name, never replacing
// anything (see RenameNoReplaceAt). The rename goes through the record's folder, reached
// through held: where the folder's path now leads to another folder it fails as NotFound
// before any change. Returns the cause of a failure (with, rarely, where an entry that
// another process swapped in now is). An empty name without an extension names the file's
// own folder, which is taken: Exists, with nothing tried. A name with a NUL byte is refused
// (InvalidName): no path can carry it.
RenameResult RenameRecordTo(const FILESTRUCT& rec, const std::string& base, HeldFolder& held);

// The files of two records trade their present names in one atomic step (ExchangeAt),
// each reached through its record's folder, checked by identity as a rename's is; the
// first through held. atA and atB are the files expected under those names now: in a ring
// the first record's name passes from file to file.
FsCause ExchangeRecordFiles(const FILESTRUCT& a, const EntryStamp& atA, const FILESTRUCT& b, const EntryStamp& atB,
                            HeldFolder& held);
