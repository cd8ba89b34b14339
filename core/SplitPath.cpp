#include "core/SplitPath.h"

void SplitPath(std::string path, std::string& strDir, std::string& strName, std::string& strExt)
{
    // Only "/" separates folders here; "\" is an ordinary character of a name.
    const std::size_t sep = path.rfind('/');
    const std::size_t nameStart = sep == std::string::npos ? 0 : sep + 1;
    strDir.assign(path, 0, nameStart);
    path.erase(0, nameStart);

    const std::size_t dot = path.rfind('.');
    if (dot != std::string::npos) {
        strExt.assign(path, dot + 1);
        path.resize(dot);
    }
    strName = std::move(path);
}
