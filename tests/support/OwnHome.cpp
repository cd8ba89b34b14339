/*
 * Points HOME and the XDG variables into a temporary folder that m_dir has already made. Each XDG
 * folder is created before its variable names it, so programs find it there.
 */
#include "support/OwnHome.h"
#include "support/HostCalls.h"
#include <filesystem>
#include <utility>

OwnHome::OwnHome() : m_dir("quillfold-home")
{
    static const std::pair<const char*, const char*> kFolders[] = {
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"},
        {"XDG_STATE_HOME", ".local/state"},
    };
    SetEnvironment("HOME", m_dir.path());
    for (const auto& [variable, folder] : kFolders) {
        const std::string path = m_dir / folder;
        std::filesystem::create_directories(NativePath(path));
        SetEnvironment(variable, path);
    }
}
