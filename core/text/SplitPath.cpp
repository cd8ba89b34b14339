/*
 * Cuts its by-value copy of the path down to the base name.
 */
#include "core/text/PathText.h"

void SplitPath(std::string path, std::string& strDir, std::string& strName, std::string& strExt)
{
    const std::size_t nameStart = NameStart(path);
    strDir.assign(path, 0, nameStart);
    path.erase(0, nameStart);

    // The folder is already gone, so "a.b/c" has no extension.
    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos) {
        strExt.assign(path, dot + 1);
        path.resize(dot);
    }
    strName = std::move(path);
}
