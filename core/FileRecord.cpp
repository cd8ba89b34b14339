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

std::string FullPath(const FILESTRUCT& rec, const std::string& base)
{
    if (base.empty() && rec.strExt.empty()) {
        // Renaming onto the directory itself must fail as "already exists", so the path
        // has to name that directory, and "." stands for it when the record has none.
        if (rec.strDir.empty())
            return ".";
        std::string dir = rec.strDir;
        while (dir.size() > 1 && dir.back() == '/')
            dir.pop_back();
        return dir;
    }
    std::string s;
    s.reserve(rec.strDir.size() + base.size() + 1 + rec.strExt.size());
    s += rec.strDir;
    s += base;
    if (!rec.strExt.empty()) {
        s += '.';
        s += rec.strExt;
    }
    return s;
}
