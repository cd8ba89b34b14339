#pragma once
#include <string>
#include <vector>

// What the scripts' disk commands do that differs between hosts (HostDisk_posix.cpp,
// HostDisk_win32.cpp). Paths are bytes, relative to the sandbox or absolute; each call
// returns "" when done, else why not, in the host's words.
std::string MakeSymlink(const std::string& target, const std::string& path);
std::string MakeHardLink(const std::string& path, const std::string& newPath);
std::string RemoveFileEntry(const std::string& path);
// Renames a file, link or folder, never onto anything.
std::string MoveWithoutReplacing(const std::string& path, const std::string& newPath);

// Why no FAT disk can be mounted here, or "" when one can.
std::string FatMountUnavailable();
// Makes a fresh FAT disk image at image and mounts it at mountPoint (an existing folder).
std::string MountFatImage(const std::string& image, const std::string& mountPoint);
void UnmountFat(const std::string& mountPoint);
// Kills the server of every FAT disk this process has mounted and not unmounted, so that a
// call waiting on one fails instead of waiting for good (fusefat spins for ever on some
// renames that change only letter case). Safe from any thread; returns how many it killed.
int KillFatServers();

// The script commands this host cannot carry out, each with why: a script that uses one
// is not runnable here, and says so rather than pass.
struct AbsentCommand {
    std::string name;
    std::string why;
};
const std::vector<AbsentCommand>& CommandsAbsentHere();
