#pragma once
#include "../process/RunProcess.h"
#include <string>
#include <vector>

// Paths and facts of the build that the install tests check, from CMake.
const std::string kBuildDir = QUILLFOLD_BUILD_DIR;
const std::string kAppId = QUILLFOLD_APP_ID;
const std::string kIconName = QUILLFOLD_ICON_NAME;
const std::string kVersion = QUILLFOLD_VERSION;

// True when every one of the commands is on the PATH.
bool HaveCommands(const std::vector<std::string>& commands);

// Every regular file beneath root, as paths relative to it.
std::vector<std::string> FilesBeneath(const std::string& root);

// The value of key in the named group of a desktop-entry style key file, or "" when the
// group has none.
std::string KeyFileValue(const std::string& text, const std::string& group, const std::string& key);
// The value of key in the desktop entry's main group, or "" when it has none.
std::string DesktopEntryValue(const std::string& entry, const std::string& key);

// The text of a gzip-compressed file.
std::string Gunzipped(const std::string& path);
