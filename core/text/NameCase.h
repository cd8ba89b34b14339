#pragma once
#include "core/text/NaturalOrder.h"
#include <string>
#include <string_view>

// Whether letter case tells two file names apart, the one place that says so for this
// platform. Windows file systems take "IMG_2.jpg" and "img_2.JPG" for one name, so there
// two new names collide when they differ in case alone (Unicode simple case folding, as
// FoldsEqual); elsewhere a name is its bytes.
#ifdef _WIN32
inline constexpr bool kNamesIgnoreCase = true;
#else
inline constexpr bool kNamesIgnoreCase = false;
#endif

// These run for every row of a rename pass and a conflict scan: inline, so that where case
// counts they are a plain comparison, with no call and no copy.

// Whether a and b are one name on this platform.
inline bool SameFileName(std::string_view a, std::string_view b)
{
    if constexpr (kNamesIgnoreCase)
        return FoldsEqual(a, b);
    return a == b;
}

// A form of the name that two names share exactly when SameFileName holds, for hashing:
// the name itself where case counts (no copy), else its folded form, made in scratch.
inline std::string_view FileNameKey(std::string_view name, std::string& scratch)
{
    if constexpr (!kNamesIgnoreCase)
        return name;
    scratch = FoldedName(name);
    return scratch;
}

// Turns bytes[from...], a name, into its FileNameKey in place.
inline void ToFileNameKey(std::string& bytes, std::size_t from)
{
    if constexpr (kNamesIgnoreCase)
        bytes.replace(from, std::string::npos, FoldedName(std::string_view(bytes).substr(from)));
}
