#include "HostDisk.h"
#include "support/Files.h"
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string_view>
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

// The mount points of the FAT disks this process has mounted.
struct FatMounts {
    std::mutex lock;
    std::vector<std::string> points;
};

FatMounts& Mounted()
{
    static FatMounts mounts;
    return mounts;
}

// The arguments a process was started with; none when it is gone or not ours to read.
std::vector<std::string> CommandLine(const std::string& pid)
{
    const std::string text = ReadFile("/proc/" + pid + "/cmdline");
    std::vector<std::string> args;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\0', start), text.size());
        args.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

// fusefat leaves the shell that started it, so its server is found by the mount point it
// was given.
bool IsFatServerOf(const std::vector<std::string>& args, const std::vector<std::string>& points)
{
    if (args.empty() || !std::string_view(args[0]).ends_with("fusefat"))
        return false;
    return std::any_of(args.begin() + 1, args.end(), [&](const std::string& arg) {
        return std::find(points.begin(), points.end(), arg) != points.end();
    });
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
    // The kernel caches a FUSE disk's names as spelt, so two spellings of one folder keep
    // views of it of their own that go stale apart, and a file read through one can show
    // another file's data; a disk that ignores letter case must not cache them.
    if (!Shell("fusefat -o rw+,use_ino,entry_timeout=0,negative_timeout=0,attr_timeout=0 " + ShellWord(image) + " "
               + ShellWord(mountPoint)))
        return "fusefat cannot mount a FAT image here";
    std::lock_guard<std::mutex> hold(Mounted().lock);
    Mounted().points.push_back(mountPoint);
    return {};
}

void UnmountFat(const std::string& mountPoint)
{
    Shell("fusermount -u -z " + ShellWord(mountPoint));
    std::lock_guard<std::mutex> hold(Mounted().lock);
    auto& points = Mounted().points;
    points.erase(std::remove(points.begin(), points.end(), mountPoint), points.end());
}

int KillFatServers()
{
    std::vector<std::string> points;
    {
        std::lock_guard<std::mutex> hold(Mounted().lock);
        points = Mounted().points;
    }
    if (points.empty())
        return 0;
    int killed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos || !IsFatServerOf(CommandLine(pid), points))
            continue;
        if (kill(std::stoi(pid), SIGKILL) == 0)
            ++killed;
    }
    return killed;
}

const std::vector<AbsentCommand>& CommandsAbsentHere()
{
    static const std::vector<AbsentCommand> none;
    return none;
}
