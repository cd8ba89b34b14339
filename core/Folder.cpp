#include "core/Folder.h"
#include "core/HashParts.h"

namespace {
std::uint64_t HashOf(const std::string& path, const std::optional<FolderIdentity>& identity)
{
    if (!identity)
        return HashParts({path});
    return HashParts({std::string_view(reinterpret_cast<const char*>(&identity->dev), sizeof identity->dev),
                      std::string_view(reinterpret_cast<const char*>(&identity->ino), sizeof identity->ino)});
}
} // namespace

FolderRef::FolderRef()
{
    static const std::shared_ptr<const Folder> kCurrentFolder =
        std::make_shared<const Folder>(Folder{std::string(), std::nullopt, HashOf(std::string(), std::nullopt)});
    m_folder = kCurrentFolder;
}

FolderRef::FolderRef(std::string path, std::optional<FolderIdentity> identity)
{
    const std::uint64_t hash = HashOf(path, identity);
    m_folder = std::make_shared<const Folder>(Folder{std::move(path), identity, hash});
}

FolderRef FolderRef::LookUp(std::string path)
{
    FolderIdentity id{};
    // "" is the current folder; "/" is the root, which stat() needs as it stands.
    const bool known = StatDirectory(path.empty() ? "." : path, id);
    return FolderRef(std::move(path), known ? std::optional<FolderIdentity>(id) : std::nullopt);
}

bool FolderRef::operator==(const FolderRef& other) const
{
    if (m_folder == other.m_folder)
        return true;
    if (identity().has_value() != other.identity().has_value())
        return false;
    return identity() ? *identity() == *other.identity() : path() == other.path();
}

std::uint64_t FolderRef::hash() const
{
    return m_folder->hash;
}
