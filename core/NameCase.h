#pragma once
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

// Whether a and b are one name on this platform.
bool SameFileName(std::string_view a, std::string_view b);

// A form of the name that two names share exactly when SameFileName holds, for hashing:
// the name itself where case counts (no copy), else its folded form, made in scratch.
std::string_view FileNameKey(std::string_view name, std::string& scratch);

// Turns bytes[from...], a name, into its FileNameKey in place.
void ToFileNameKey(std::string& bytes, std::size_t from);
