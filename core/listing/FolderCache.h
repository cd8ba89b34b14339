#pragma once
#include "core/listing/Folder.h"
#include "core/listing/FolderSpellings.h"
#include <optional>
#include <string>

// The folders of paths given one after another, as a drop or the file dialog gives them:
// a run of files in one folder shares one FolderRef, reached once and held open, so that
// each file is looked at in the very folder its record will name.
class FolderCache {
public:
    const FolderRef& folderOf(std::string path)
    {
        if (!m_last || m_lastPath != path) {
            m_lastPath = path;
            m_handle.reset();
            m_last = FolderRef::LookUp(std::move(path), &m_handle);
        }
        return *m_last;
    }
    // The handle of the last folder, none when it could not be reached.
    const FolderHandle& handle() const { return m_handle; }
    // The folders' own spellings of names given in them.
    FolderSpellings& spellings() { return m_spellings; }

private:
    std::optional<FolderRef> m_last;
    std::string m_lastPath;
    FolderHandle m_handle;
    FolderSpellings m_spellings;
};
