#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

// Returns one hash of several byte strings taken in order, each hash folded into the
// running one with the golden-ratio mix, so ("ab", "c") and ("a", "bc") differ.
inline std::uint64_t HashParts(std::initializer_list<std::string_view> parts)
{
    const std::hash<std::string_view> hash;
    std::uint64_t h = 0;
    bool first = true;
    for (std::string_view part : parts) {
        const std::uint64_t p = hash(part);
        h = first ? p : h ^ (p + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
        first = false;
    }
    return h;
}
