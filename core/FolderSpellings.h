#pragma once
#include "core/DirectoryReader.h"
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unordered_map>
#include <unordered_set>
#include <utility>

// The folder's own spelling of a name. On a case-insensitive disk "PHOTO.JPG" reaches the
// entry "Photo.jpg"; a file is one directory entry, so it is listed under the name the
// folder gives it, and its case variants are one row. Each folder is read at most once,
// and only where its disk is found to fold letter case.
class FolderSpellings {
public:
    // The name of the entry of dir that name reached (st: what it reached, links not
    // followed): name itself on a disk that keeps case, or when the folder lists it;
    // else the entry with the same inode whose name folds equal to it (simple case
    // folding, no accents folded); name itself when there is none. Nothing when the disk
    // folds case and the folder cannot be read: the name may be a second spelling of a
    // listed file.
    std::optional<std::string> spellingOf(int dir, const std::string& name, const struct stat& st);

private:
    struct Listing {
        bool whole = false; // the folder was read to its end
        std::unordered_set<std::string> names;
        std::unordered_multimap<std::string, std::string> byFolded; // folded name -> names
    };
    bool foldsCase(int dir, const std::string& name, const struct stat& st) const;
    const Listing& listingOf(int dir, const struct stat& folder);

    std::map<std::pair<dev_t, ino_t>, Listing> m_listings;
};
