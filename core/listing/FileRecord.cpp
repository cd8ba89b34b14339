#include "core/listing/FileRecord.h"
#include "core/fs/ExchangeNames.h"
#include "core/fs/RenameNoReplace.h"
#include "core/text/PathText.h"
#include <array>
#include <optional>
#include <string_view>

namespace {
// The entry's name as three pieces: base after its last separator, the dot (or nothing),
// extension.
std::array<std::string_view, 3> EntryNamePieces(const FILESTRUCT& rec)
{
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
    if (pa[1] == pb[1] && pa[0] == pb[0])
        return pa[2] == pb[2];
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

struct HeldFolder::Open {
    std::optional<FolderRef> folder;
    FolderHandle handle;
};

namespace {
HeldFolder::Open* g_held = nullptr;

// The record's folder, open: the held one when it is that folder.
FsCause OpenFolderOf(const FILESTRUCT& rec, FolderHandle& scratch, const FolderHandle*& dir)
{
    if (g_held && g_held->folder && *g_held->folder == rec.strDir && g_held->handle.valid()) {
        dir = &g_held->handle;
        return FsCause::None;
    }
    FolderHandle& into = g_held ? g_held->handle : scratch;
    if (g_held)
        g_held->folder.reset();
    if (const FsCause cause = OpenListedFolder(rec.strDir.path(), rec.strDir.identity(), into); cause != FsCause::None)
        return cause;
    if (g_held)
        g_held->folder = rec.strDir;
    dir = &into;
    return FsCause::None;
}
} // namespace

HeldFolder::HeldFolder() : m_open(std::make_unique<Open>())
{
    if (!g_held)
        g_held = m_open.get();
}

HeldFolder::~HeldFolder()
{
    if (g_held == m_open.get())
        g_held = nullptr;
}

RenameResult RenameRecordTo(const FILESTRUCT& rec, const std::string& base)
{
    if (base.find('\0') != std::string::npos)
        return {FsCause::InvalidName, {}};
    if (base.empty() && rec.strExt.empty())
        return {FsCause::Exists, {}};
    FolderHandle scratch;
    const FolderHandle* dir = nullptr;
    if (const FsCause cause = OpenFolderOf(rec, scratch, dir); cause != FsCause::None)
        return {cause, {}};
    RenameResult result = RenameNoReplaceAt(*dir, DiskName(rec, rec.strName), DiskName(rec, base), rec.stEntry);
    if (!result.strandedAt.empty())
        result.strandedAt.insert(0, rec.strDir.path());
    return result;
}

FsCause ExchangeRecordFiles(const FILESTRUCT& a, const EntryStamp& atA, const FILESTRUCT& b, const EntryStamp& atB)
{
    FolderHandle scratchA;
    FolderHandle scratchB;
    const FolderHandle* dirA = nullptr;
    const FolderHandle* dirB = nullptr;
    if (const FsCause cause = OpenFolderOf(a, scratchA, dirA); cause != FsCause::None)
        return cause;
    if (a.strDir == b.strDir)
        dirB = dirA;
    else if (const FsCause cause = OpenListedFolder(b.strDir.path(), b.strDir.identity(), scratchB);
             cause != FsCause::None)
        return cause;
    else
        dirB = &scratchB;
    return ExchangeAt(*dirA, DiskName(a, a.strName), atA, *dirB, DiskName(b, b.strName), atB);
}
