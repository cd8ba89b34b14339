#include "core/fs/posix/FuseFat.h"

#include <cstdint>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/sysmacros.h>

namespace {

// The type that /proc/self/mountinfo gives the mount of this device ("fuse.fusefat"...),
// empty when it is not found.
std::string MountTypeOf(dev_t device)
{
    const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string id;
        std::string parent;
        std::string numbers;
        fields >> id >> parent >> numbers;
        if (numbers != wanted)
            continue;
        // Optional fields end at a lone "-"; the type comes next.
        std::string field;
        while (fields >> field && field != "-") {}
        std::string type;
        fields >> type;
        return type;
    }
    return {};
}

// Asked once per device: devices are few, and folders many.
bool IsFuseFat(dev_t device)
{
    static std::mutex guard;
    static std::map<dev_t, bool> known;
    const std::lock_guard lock(guard);
    const auto [it, added] = known.try_emplace(device, false);
    if (added) {
        const std::string type = MountTypeOf(device);
        it->second = type.rfind("fuse", 0) == 0 && type.find("fat") != std::string::npos;
    }
    return it->second;
}

bool MayBeFuseFatRoot(const struct stat& st)
{
    return S_ISDIR(st.st_mode) && IsFuseFat(st.st_dev);
}

void Renumber(struct stat& st, dev_t above)
{
    if (above != st.st_dev)
        st.st_ino = std::numeric_limits<ino_t>::max();
}

} // namespace

void NumberFuseFatRootFolder(int folder, struct stat& st)
{
    struct stat above {};
    if (MayBeFuseFatRoot(st) && fstatat(folder, "..", &above, 0) == 0)
        Renumber(st, above.st_dev);
}

void NumberFuseFatRootEntry(int dir, struct stat& st)
{
    struct stat above {};
    if (MayBeFuseFatRoot(st) && fstat(dir, &above) == 0)
        Renumber(st, above.st_dev);
}
