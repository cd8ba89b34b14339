#include "HostDisk.h"
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

std::string MakeSymlink(const std::string& target, const std::string& path)
{
    return symlink(target.c_str(), path.c_str()) == 0 ? std::string() : std::strerror(errno);
}

std::string MakeHardLink(const std::string& path, const std::string& newPath)
{
    return link(path.c_str(), newPath.c_str()) == 0 ? std::string() : std::strerror(errno);
}

std::string RemoveFileEntry(const std::string& path)
{
    return unlink(path.c_str()) == 0 ? std::string() : std::strerror(errno);
}

std::string MoveWithoutReplacing(const std::string& path, const std::string& newPath)
{
    int moved = renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE);
    // fusefat knows no flags; nothing else runs in the sandbox, so a look first will do.
    if (moved != 0 && errno == EINVAL && access(newPath.c_str(), F_OK) != 0 && errno == ENOENT)
        moved = rename(path.c_str(), newPath.c_str());
    return moved == 0 ? std::string() : std::strerror(errno);
}

namespace {
// Single quotes around a word, for a shell.
std::string ShellWord(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

bool Shell(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}
} // namespace

std::string FatMountUnavailable()
{
    for (const char* tool : {"mkfs.vfat", "fusefat", "fusermount"}) {
        if (!Shell(std::string("command -v ") + tool))
            return std::string(tool) + " is not installed";
    }
    return {};
}

std::string MountFatImage(const std::string& image, const std::string& mountPoint)
{
    if (!Shell("truncate -s 8M " + ShellWord(image) + " && mkfs.vfat " + ShellWord(image)))
        return "cannot make a FAT image";
    if (!Shell("fusefat -o rw+,use_ino " + ShellWord(image) + " " + ShellWord(mountPoint)))
        return "fusefat cannot mount a FAT image here";
    return {};
}

void UnmountFat(const std::string& mountPoint)
{
    Shell("fusermount -u -z " + ShellWord(mountPoint));
}

const std::vector<AbsentCommand>& CommandsAbsentHere()
{
    static const std::vector<AbsentCommand> none;
    return none;
}
