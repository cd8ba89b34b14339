#pragma once
#include "Rng.h"
#include <string>
#include <utility>
#include <vector>

// Another spelling of a path of the sandbox that reaches the same file or folder: through
// one of the links to a folder on its way, or with "./" or "//" between two of its
// folders. The product must take it for the entry it reaches, not for a new one.
std::string Respell(Rng& rng, const std::string& path,
                    const std::vector<std::pair<std::string, std::string>>& folderLinks);

// The path with some letters below its first folder in the other case: on a disk that
// ignores letter case it reaches the same file or folder.
std::string InOtherCase(Rng& rng, const std::string& path);
