#include "core/FileRecord.h"

std::string DottedName(const std::string& base, const std::string& ext)
{
    std::string s;
    s.reserve(base.size() + 1 + ext.size());
    s += base;
    s += '.';
    s += ext;
    return s;
}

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

std::string FullPath(const FILESTRUCT& rec, const std::string& base)
{
    const std::string& dir = rec.strDir.path();
    if (base.empty() && rec.strExt.empty()) {
        // Renaming onto the directory itself must fail as "already exists", so the path
        // has to name that directory, and "." stands for it when the record has none.
        if (dir.empty())
            return ".";
        std::string folder = dir;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder;
    }
    return dir + DiskName(rec, base);
}
