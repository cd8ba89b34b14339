#include "core/FolderSpellings.h"
#include "core/DirectorySyscalls.h"
#include "core/NaturalOrder.h"

#include <fcntl.h>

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

std::optional<std::string> FolderSpellings::spellingOf(int dir, const std::string& name, const struct stat& st)
{
    if (!foldsCase(dir, name, st))
        return name;
    struct stat folder {};
    if (fstat(dir, &folder) != 0)
        return std::nullopt;
    const Listing& listing = listingOf(dir, folder);
    if (!listing.whole)
        return std::nullopt;
    if (listing.names.count(name) != 0)
        return name;
    const auto [first, last] = listing.byFolded.equal_range(FoldedName(name));
    for (auto it = first; it != last; ++it) {
        struct stat entry {};
        if (DirectoryCalls().fstatat(dir, it->second.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0
            && entry.st_ino == st.st_ino && entry.st_dev == st.st_dev)
            return it->second;
    }
    return name;
}

// A disk that keeps letter case finds no entry under another spelling of the name, or
// another file; one that folds it finds the same entry.
bool FolderSpellings::foldsCase(int dir, const std::string& name, const struct stat& st) const
{
    const std::string other = OtherSpelling(name);
    struct stat found {};
    return !other.empty() && DirectoryCalls().fstatat(dir, other.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0
        && found.st_dev == st.st_dev && found.st_ino == st.st_ino;
}

const FolderSpellings::Listing& FolderSpellings::listingOf(int dir, const struct stat& folder)
{
    const auto [it, added] = m_listings.try_emplace({folder.st_dev, folder.st_ino});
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
