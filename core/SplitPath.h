#pragma once
#include <string>

// Splits a path at its last separator into the directory (separator included) and the
// file name, then the file name at its last "." into the base name and the extension.
// The extension is left untouched when the file name has no dot.
void SplitPath(std::string path, std::string& strDir, std::string& strName, std::string& strExt);
