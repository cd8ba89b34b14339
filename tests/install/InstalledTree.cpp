/*
 * Answers the install tests' questions about tools, file trees and key files: the tool check and
 * the unzipping start child processes through RunProcess, the rest is read in this process.
 */
#include "InstalledTree.h"
#include <filesystem>
#include <sstream>

bool HaveCommands(const std::vector<std::string>& commands)
{
    for (const std::string& command : commands) {
        // command is built into the shell, so a shell has to be started to ask it.
        if (RunProcess({"/bin/sh", "-c", "command -v " + command}, EnvironmentWith({})).exitCode != 0)
            return false;
    }
    return true;
}

std::vector<std::string> FilesBeneath(const std::string& root)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files.push_back(std::filesystem::relative(entry.path(), root).string());
    }
    return files;
}

std::string KeyFileValue(const std::string& text, const std::string& group, const std::string& key)
{
    std::istringstream in(text);
    bool inGroup = false;
    for (std::string line; std::getline(in, line);) {
        // A header line both opens and closes groups: when "Desktop Entry" is wanted, a later
        // "[Desktop Action New]" turns inGroup off, so its Name= is not taken for the main one.
        if (!line.empty() && line[0] == '[')
            inGroup = line == "[" + group + "]";
        else if (inGroup && line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    }
    return "";
}

std::string DesktopEntryValue(const std::string& entry, const std::string& key)
{
    return KeyFileValue(entry, "Desktop Entry", key);
}

std::string Gunzipped(const std::string& path)
{
    return RunProcess({"gzip", "-dc", path}, EnvironmentWith({})).out;
}
