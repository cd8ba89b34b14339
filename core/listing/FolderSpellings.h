#pragma once
#include "core/fs/DirectoryReader.h"
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

// The folder's own spelling of a name. On a case-insensitive disk "PHOTO.JPG" reaches the
// entry "Photo.jpg"; a file is one directory entry, so it is listed under the name the
// folder gives it, and its case variants are one row. Each folder is read at most once,
// and only where its disk is found to fold letter case.
class FolderSpellings {
public:
    // The name of the entry of dir that name reached (entry: what it reached, links not
    // followed): name itself on a disk that keeps case, or when the folder lists it;
    // else the entry of the same file whose name folds equal to it (simple case folding,
    // no accents folded); name itself when there is none. Nothing when the disk folds
    // case and the folder cannot be read, or when a look at another spelling fails but
    // for want of an entry: the name may be a second spelling of a listed file.
    std::optional<std::string> spellingOf(const FolderHandle& dir, const std::string& name, const EntryInfo& entry);

private:
    struct Listing {
        bool whole = false; // the folder was read to its end
        std::unordered_set<std::string> names;
        std::unordered_multimap<std::string, std::string> byFolded; // folded name -> names
    };
    std::optional<bool> foldsCase(const FolderHandle& dir, const std::string& name, const EntryInfo& entry) const;
    const Listing& listingOf(const FolderHandle& dir, const FileIdentity& folder);

    std::map<FileIdentity, Listing> m_listings;
};
