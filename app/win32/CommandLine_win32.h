#pragma once
#include <string>
#include <vector>

// The paths that the command line names, after the program's own name, each made absolute
// against the current folder, in their order and as WTF-8 bytes. Windows' own rules make
// them absolute: "\" and "/" both separate, and a trailing dot or space of the last name
// goes, as every Windows program reads such a path; a "\\?\" path is taken as it stands.
std::vector<std::string> PathsFromCommandLine(const wchar_t* commandLine);

// Moves the paths that name nothing out of paths, into the result: they are reported, not
// listed, as on Linux.
std::vector<std::string> SetAsideMissing(std::vector<std::string>& paths);
