#pragma once
#include "core/Folder.h"
#include <optional>
#include <string>

// The folders of paths given one after another, as a drop or the file dialog gives them:
// a run of files in one folder shares one FolderRef, looked up once.
class FolderCache {
public:
    const FolderRef& folderOf(std::string path)
    {
        if (!m_last || m_last->path() != path)
            m_last = FolderRef::LookUp(std::move(path));
        return *m_last;
    }

private:
    std::optional<FolderRef> m_last;
};
