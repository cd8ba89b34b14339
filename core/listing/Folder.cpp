/*
 * Builds shared folder records and decides when two of them are the same folder. LookUp tries to
 * reach a path and makes a record with a real path and identity, or with the given path alone when
 * that fails. Copies of a FolderRef share one heap record through a count kept inside it, and the
 * last to let go deletes it. Equality and hash rest on the same parts, so a record can serve as a
 * hash key.
 */
#include "core/listing/Folder.h"
#include "core/fs/FileSystem.h"
#include "core/text/HashParts.h"
#include "core/text/PathText.h"
#include <utility>

namespace {
// "d//e/./" and "d/e/" are one folder: the path without empty and "." parts. ".." stays,
// since through a link it need not lead back where the path came from.
std::string PathKey(const std::string& path)
{
    std::string key;
    key.reserve(path.size());
    for (const std::string_view part : PathComponents(path)) {
        if (part != ".") {
            key.append(part);
            key += kPathSeparator;
        }
    }
    // The loop drops the leading separator, so it is put back here: "/d/./e" gives "/d/e/", while
    // "d/e" gives "d/e/" and "." gives an empty key, like the current folder's.
    if (IsAbsolutePath(path))
        key.insert(key.begin(), kPathSeparator);
    return key;
}

// Hashes just what operator== compares; a part added to one but not the other would break look-ups
// in hash tables.
std::uint64_t HashOf(const std::string& pathKey, const std::optional<FolderIdentity>& identity)
{
    if (!identity)
        return HashParts({pathKey});
    const std::string_view volume(reinterpret_cast<const char*>(&identity->volume), sizeof identity->volume);
    if (identity->weak)
        return HashParts({volume, pathKey});
    return HashParts({volume, std::string_view(reinterpret_cast<const char*>(&identity->file), sizeof identity->file)});
}
} // namespace

FolderRef::FolderRef()
{
    // Held by this first reference for the life of the program, so never let go.
    static const FolderRef kCurrentFolder(
        new Folder{std::string(), std::nullopt, std::string(), HashOf(std::string(), std::nullopt)});
    m_folder = kCurrentFolder.m_folder;
    Hold(m_folder);
}

FolderRef::FolderRef(std::string path, std::optional<FolderIdentity> identity)
{
    // Must run before path is moved into the record below. A lasting identity settles equality by
    // itself, so its key stays empty.
    std::string pathKey = identity && !identity->weak ? std::string() : PathKey(path);
    const std::uint64_t hash = HashOf(pathKey, identity);
    m_folder = new Folder{std::move(path), identity, std::move(pathKey), hash};
}

FolderRef::FolderRef(const FolderRef& other) noexcept : m_folder(other.m_folder)
{
    Hold(m_folder);
}

// A moved-from reference holds nothing: only assigning to it or destroying it is allowed.
FolderRef::FolderRef(FolderRef&& other) noexcept : m_folder(std::exchange(other.m_folder, nullptr)) {}

FolderRef& FolderRef::operator=(const FolderRef& other) noexcept
{
    // Taking the new hold first keeps self-assignment from deleting a record whose count is 1.
    Hold(other.m_folder);
    LetGo(m_folder);
    m_folder = other.m_folder;
    return *this;
}

FolderRef& FolderRef::operator=(FolderRef&& other) noexcept
{
    if (this != &other) {
        LetGo(m_folder);
        m_folder = std::exchange(other.m_folder, nullptr);
    }
    return *this;
}

FolderRef::~FolderRef()
{
    LetGo(m_folder);
}

void FolderRef::Hold(const Folder* folder) noexcept
{
    if (folder)
        folder->refs.fetch_add(1, std::memory_order_relaxed);
}

void FolderRef::LetGo(const Folder* folder) noexcept
{
    // fetch_sub returns the count before the drop, so 1 means this was the last reference.
    if (folder && folder->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete folder;
}

FolderRef FolderRef::LookUp(std::string path, FolderHandle* handle)
{
    ReachedFolder reached;
    const FsCause cause = ReachFolder(path, reached);
    if (cause == FsCause::None) {
        // Asked before the handle is moved out to the caller.
        const bool weak = HasUnstableFileNumbers(reached.handle);
        if (handle)
            *handle = std::move(reached.handle);
        return FolderRef(std::move(reached.realPath),
                         FolderIdentity{reached.identity.volume, weak ? 0 : reached.identity.file, weak});
    }
    const bool missing = cause == FsCause::NotFound || cause == FsCause::NotAFolder;
    FolderRef folder(std::move(path));
    // Records are const once shared, so the unseen mark needs a new one; the first is freed on
    // return.
    if (!missing) {
        const Folder& seen = *folder.m_folder;
        return FolderRef(new Folder{seen.path, seen.identity, seen.pathKey, seen.hash, true});
    }
    return folder;
}

bool FolderRef::operator==(const FolderRef& other) const
{
    if (m_folder == other.m_folder)
        return true;
    if (identity().has_value() != other.identity().has_value())
        return false;
    if (!identity())
        return pathKey() == other.pathKey();
    // A weak identity is its device and real path.
    return *identity() == *other.identity() && (!identity()->weak || pathKey() == other.pathKey());
}

std::uint64_t FolderRef::hash() const
{
    return m_folder->hash;
}

std::string FolderRef::PathKeyOf(const std::string& path)
{
    return PathKey(path);
}
