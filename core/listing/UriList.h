#pragma once
#include <string>
#include <string_view>
#include <vector>

// Returns the local paths of a text/uri-list (RFC 2483) as exact bytes: each file: URI
// is percent-decoded, so a name that is not valid UTF-8 survives. Comment lines and
// URIs of other schemes, of other hosts, and any path that holds a NUL byte are skipped.
std::vector<std::string> LocalPathsFromUriList(std::string_view data);

// Returns the file: URI of an absolute path, percent-encoding every byte that is not
// an unreserved character or "/".
std::string FileUriFromPath(std::string_view path);
