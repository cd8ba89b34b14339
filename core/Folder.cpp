/*
 * Turns a path into a FolderRef, which points to a shared, constant Folder record. LookUp asks the
 * file system for the folder's identity and falls back to the bare path when the folder cannot be
 * reached. Comparison goes by identity where there is one and by path key otherwise. The hash is
 * worked out once, at construction, from the same parts, so equal folders hash alike.
 */
#include "core/Folder.h"
#include "core/HashParts.h"
#include "core/PathText.h"
#include "core/fs/FileSystem.h"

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
    // Without the leading separator, "/d/" and "d/" would share the key "d/".
    if (IsAbsolutePath(path))
        key.insert(key.begin(), kPathSeparator);
    return key;
}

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
    static const std::shared_ptr<const Folder> kCurrentFolder = std::make_shared<const Folder>(
        Folder{std::string(), std::nullopt, std::string(), HashOf(std::string(), std::nullopt)});
    m_folder = kCurrentFolder;
}

FolderRef::FolderRef(std::string path, std::optional<FolderIdentity> identity)
{
    // Built before path is moved from below. A lasting file number identifies the folder within
    // its volume, so the key stays empty there and neither == nor the hash needs it.
    std::string pathKey = identity && !identity->weak ? std::string() : PathKey(path);
    const std::uint64_t hash = HashOf(pathKey, identity);
    m_folder = std::make_shared<const Folder>(Folder{std::move(path), identity, std::move(pathKey), hash});
}

FolderRef FolderRef::LookUp(std::string path, FolderHandle* handle)
{
    ReachedFolder reached;
    const FsCause cause = ReachFolder(path, reached);
    if (cause == FsCause::None) {
        // Has to be asked before the handle is moved out to the caller.
        const bool weak = HasUnstableFileNumbers(reached.handle);
        if (handle)
            *handle = std::move(reached.handle);
        // A file number that does not last is stored as 0, so two lookups of one folder still
        // compare equal.
        return FolderRef(std::move(reached.realPath),
                         FolderIdentity{reached.identity.volume, weak ? 0 : reached.identity.file, weak});
    }
    const bool missing = cause == FsCause::NotFound || cause == FsCause::NotAFolder;
    FolderRef folder(std::move(path));
    // Any other cause leaves open whether the folder exists, hence the mark. The record is
    // constant, so the mark goes on a copy.
    if (!missing) {
        auto unseen = std::make_shared<Folder>(*folder.m_folder);
        unseen->unseen = true;
        folder.m_folder = std::move(unseen);
    }
    return folder;
}

bool FolderRef::operator==(const FolderRef& other) const
{
    if (m_folder == other.m_folder)
        return true;
    // A folder with an identity never equals one without, even under the same path.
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
