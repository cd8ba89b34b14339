/*
 * Builds a listed file's names from its record and carries out renames and exchanges on disk
 * through the folder that holds it. The disk name is put together in one way for paths, renames
 * and exchanges alike, so the dot is treated the same in each. Renames pass through a HeldFolder,
 * which the caller hands from one call to the next so that rows in one folder share an open
 * handle. These functions leave the records as they are; after a success the caller has to bring
 * them up to date.
 */
#include "core/listing/FileRecord.h"
#include "core/fs/ExchangeNames.h"
#include "core/fs/RenameNoReplace.h"
#include "core/text/PathText.h"
#include <array>
#include <string_view>

namespace {
// The entry's name as three pieces: base after its last separator, the dot (or nothing),
// extension.
std::array<std::string_view, 3> EntryNamePieces(const FILESTRUCT& rec)
{
    // The name and extension pieces are views into the record's own strings, valid only while
    // those stay unchanged.
    const bool dot = !rec.strExt.empty() || rec.bTrailingDot;
    const std::string_view base = NameAfterLastSeparator(rec.strName);
    return {base, dot ? std::string_view(".") : std::string_view(), rec.strExt};
}

// Byte i of the pieces joined, for i below their total length.
char ByteAt(const std::array<std::string_view, 3>& pieces, std::size_t i)
{
    for (const std::string_view piece : pieces) {
        if (i < piece.size())
            return piece[i];
        // From here i counts from the start of the next piece: with "ab", "." and "c", byte 3
        // becomes 1, then 0, which is 'c'.
        i -= piece.size();
    }
    return '\0';
}
} // namespace

std::string DiskName(const FILESTRUCT& rec, const std::string& base)
{
    std::string s;
    s.reserve(base.size() + 1 + rec.strExt.size());
    s += base;
    if (!rec.strExt.empty() || rec.bTrailingDot)
        s += '.';
    s += rec.strExt;
    return s;
}

std::string DisplayName(const FILESTRUCT& rec, const std::string& base)
{
#ifdef _WIN32
    return base + '.' + rec.strExt;
#else
    return DiskName(rec, base);
#endif
}

std::string FullPath(const FILESTRUCT& rec, const std::string& base)
{
    const std::string& dir = rec.strDir.path();
    if (base.empty() && rec.strExt.empty()) {
        // Renaming onto the directory itself must fail as "already exists", so the path
        // has to name that directory, and "." stands for it when the record has none.
        if (dir.empty())
            return ".";
        return std::string(WithoutTrailingSeparators(dir));
    }
    return dir + DiskName(rec, base);
}

bool SameEntryName(const FILESTRUCT& a, const FILESTRUCT& b)
{
    const auto pa = EntryNamePieces(a);
    const auto pb = EntryNamePieces(b);
    const std::size_t size = pa[0].size() + pa[1].size() + pa[2].size();
    if (size != pb[0].size() + pb[1].size() + pb[2].size())
        return false;
    // With equal bases and dots the extensions alone decide, which spares the walk byte by byte.
    if (pa[1] == pb[1] && pa[0] == pb[0])
        return pa[2] == pb[2];
    // The same name can be split differently: "data" with a trailing dot and a base of "data."
    // without one are both five bytes, and equal.
    for (std::size_t i = 0; i < size; ++i) {
        if (ByteAt(pa, i) != ByteAt(pb, i))
            return false;
    }
    return true;
}

void AppendEntryName(const FILESTRUCT& rec, std::string& bytes)
{
    for (const std::string_view piece : EntryNamePieces(rec))
        bytes.append(piece);
}

FsCause HeldFolder::reach(const FolderRef& folder)
{
    if (m_folder && *m_folder == folder && m_handle.valid())
        return FsCause::None;
    // Forgotten before the open, so that after a failure the next call cannot take m_handle for
    // the folder held earlier.
    m_folder.reset();
    if (const FsCause cause = OpenListedFolder(folder.path(), folder.identity(), m_handle); cause != FsCause::None)
        return cause;
    m_folder = folder;
    return FsCause::None;
}

RenameResult RenameRecordTo(const FILESTRUCT& rec, const std::string& base, HeldFolder& held)
{
    if (base.find('\0') != std::string::npos)
        return {FsCause::InvalidName, {}};
    // Both refusals come before the folder is reached, so they leave the held folder as it was.
    if (base.empty() && rec.strExt.empty())
        return {FsCause::Exists, {}};
    if (const FsCause cause = held.reach(rec.strDir); cause != FsCause::None)
        return {cause, {}};
    // Both names take their extension and dot from the record, so only the base changes: "a" to
    // "b" with extension "txt" renames a.txt to b.txt.
    RenameResult result =
        RenameNoReplaceAt(held.handle(), DiskName(rec, rec.strName), DiskName(rec, base), rec.stEntry);
    // The place is given relative to the folder; the folder's path in front makes it one the user
    // can find.
    if (!result.strandedAt.empty())
        result.strandedAt.insert(0, rec.strDir.path());
    return result;
}

FsCause ExchangeRecordFiles(const FILESTRUCT& a, const EntryStamp& atA, const FILESTRUCT& b, const EntryStamp& atB,
                            HeldFolder& held)
{
    if (const FsCause cause = held.reach(a.strDir); cause != FsCause::None)
        return cause;
    FolderHandle other;
    // A second handle is opened only for a different folder. Both folders are open before the
    // exchange starts, so a failure here changes no name, and held stays with the first record's
    // folder.
    if (a.strDir != b.strDir) {
        if (const FsCause cause = OpenListedFolder(b.strDir.path(), b.strDir.identity(), other); cause != FsCause::None)
            return cause;
    }
    const FolderHandle& dirB = other.valid() ? other : held.handle();
    return ExchangeAt(held.handle(), DiskName(a, a.strName), atA, dirB, DiskName(b, b.strName), atB);
}
