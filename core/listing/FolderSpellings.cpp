#include "core/listing/FolderSpellings.h"
#include "core/fs/FileSystem.h"
#include "core/text/NaturalOrder.h"

namespace {

// The name with its ASCII letters in the other case, or its folded form where it has
// none; empty when no spelling of it differs.
std::string OtherSpelling(const std::string& name)
{
    std::string other = name;
    bool changed = false;
    for (char& c : other) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
            changed = true;
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
            changed = true;
        }
    }
    if (changed)
        return other;
    other = FoldedName(name);
    return other == name ? std::string() : other;
}

} // namespace

std::optional<std::string> FolderSpellings::spellingOf(const FolderHandle& dir, const std::string& name,
                                                       const EntryInfo& entry)
{
    const std::optional<bool> folds = foldsCase(dir, name, entry);
    if (!folds)
        return std::nullopt;
    if (!*folds)
        return name;
    FileIdentity folder;
    if (IdentityOfFolder(dir, folder) != FsCause::None)
        return std::nullopt;
    const Listing& listing = listingOf(dir, folder);
    if (!listing.whole)
        return std::nullopt;
    if (listing.names.count(name) != 0)
        return name;
    // A disk that also ignores the dots and spaces a name ends with (Windows' rule for a
    // path: "README." is README) may have found the entry under the name without them.
    const std::size_t kept = name.find_last_not_of(". ");
    for (const std::string& spelt : {name, kept == std::string::npos ? name : name.substr(0, kept + 1)}) {
        const auto [first, last] = listing.byFolded.equal_range(FoldedName(spelt));
        for (auto it = first; it != last; ++it) {
            EntryInfo other;
            const FsCause look = LookAtEntry(dir, it->second, other);
            if (look == FsCause::None && other.identity == entry.identity)
                return it->second;
            // A spelling that cannot be looked at may be this very entry's.
            if (look != FsCause::None && look != FsCause::NotFound)
                return std::nullopt;
        }
    }
    return name;
}

// A disk that keeps letter case finds no entry under another spelling of the name, or
// another file; one that folds it finds the same entry. Nothing when the look fails
// otherwise (an I/O error, access denied...): the disk may fold, and the name as given may
// be a second spelling of a listed file.
std::optional<bool> FolderSpellings::foldsCase(const FolderHandle& dir, const std::string& name,
                                               const EntryInfo& entry) const
{
    const std::string other = OtherSpelling(name);
    if (other.empty())
        return false;
    EntryInfo found;
    const FsCause look = LookAtEntry(dir, other, found);
    // A folded spelling longer than the name may be more than the disk takes, whatever it
    // does with letter case.
    if (look == FsCause::NotFound || (look == FsCause::NameTooLong && other.size() > name.size()))
        return false;
    if (look != FsCause::None)
        return std::nullopt;
    return found.identity == entry.identity;
}

const FolderSpellings::Listing& FolderSpellings::listingOf(const FolderHandle& dir, const FileIdentity& folder)
{
    const auto [it, added] = m_listings.try_emplace(folder);
    if (added) {
        std::optional<std::vector<DirectoryEntry>> entries = ReadWholeDirectoryAt(dir);
        it->second.whole = entries.has_value();
        for (DirectoryEntry& entry : entries.value_or(std::vector<DirectoryEntry>{})) {
            it->second.byFolded.emplace(FoldedName(entry.name), entry.name);
            it->second.names.insert(std::move(entry.name));
        }
    }
    return it->second;
}
