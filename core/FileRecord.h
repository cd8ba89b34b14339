#pragma once
#include "core/FILESTRUCT.h"
#include <string>

// Returns base + "." + ext: the form in which a name is shown, the dot written even
// when the extension is empty ("README.").
std::string DottedName(const std::string& base, const std::string& ext);

// Returns the on-disk path of the record's file under the given base name. Unlike the
// dotted name it carries no dot when the extension is empty: Linux keeps a trailing dot,
// so "dir/README." would name another file. A path whose name and extension are both
// empty names the record's own directory (without its trailing separator).
std::string FullPath(const FILESTRUCT& rec, const std::string& base);
