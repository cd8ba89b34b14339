#include "naming/IsConflict.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_set>

namespace {

bool HasStringToken(const std::string& name)
{
    return name.find("%s") != std::string::npos;
}

struct NewPathHash {
    std::size_t operator()(const FILESTRUCT* r) const
    {
        const std::hash<std::string_view> hash;
        std::size_t h = hash(r->strNewName);
        for (const std::string* part : {&r->strDir, &r->strExt})
            h ^= hash(*part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

struct SameNewPath {
    bool operator()(const FILESTRUCT* a, const FILESTRUCT* b) const
    {
        return a->strDir == b->strDir && a->strNewName == b->strNewName && a->strExt == b->strExt;
    }
};

} // namespace

bool IsConflict(const FILESTRUCT& a, const FILESTRUCT& b)
{
    // Cheapest tests first: most pairs already differ in directory or new name.
    return a.strDir == b.strDir && a.strNewName == b.strNewName && a.strExt == b.strExt
        && HasStringToken(a.strNewName) && HasStringToken(b.strNewName);
}

bool HasConflict(std::span<const FILESTRUCT> records)
{
    // Only names that still hold "%s" can conflict, so the others never enter the set.
    std::unordered_set<const FILESTRUCT*, NewPathHash, SameNewPath> seen;
    for (const FILESTRUCT& rec : records) {
        if (HasStringToken(rec.strNewName) && !seen.insert(&rec).second)
            return true;
    }
    return false;
}
