#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Natural name order: the order of a walked folder's entries, the same in every locale
// and total, so that counters follow the names and a listing is repeatable.
//
// A name is read from the left as numbers and characters:
// - A run of ASCII digits is one number and compares by its value, however many digits
//   it has: "IMG_2" before "IMG_10". Leading zeros do not count, so "IMG_02" and "IMG_2"
//   are level there and what follows decides. Against a character a number compares as
//   the digit '0' would: after "-" and ".", before "A" and "_".
// - Any other character compares by its code point with its accents taken off and then
//   Unicode simple case folding (CaseFolding.txt, C and S) applied. An accent is what a
//   canonical decomposition puts after one base character ("É" is "E" and an acute), and
//   a combining accent written after its letter counts for nothing: "a", "A", "á", "Á"
//   and "a" followed by U+0301 are level, "Été" sorts among the E names; "ς", "σ" and "Σ",
//   "ß" and "ẞ" are level; "ß" and "ss", "ø" and "o" are not. Only the order uses this:
//   which names are one file is never decided by it.
// - A name that is not valid UTF-8 has no characters to fold: its digit runs are numbers
//   as above, and each other byte stands for itself, unfolded. Such a byte compares by
//   its value against the other name's bytes, those of a folded UTF-8 character
//   included (UTF-8 orders as code points do).
// Two names level on all of that are ordered by their exact bytes, so the only names
// that compare equal are identical ones.

// A key whose byte-wise order (std::string's operator<) is the natural order of the
// names. Sorting compares keys made once per name.
std::string NaturalSortKey(std::string_view name);

// Whether a comes before b in natural name order. Makes both keys on every call: for a
// sort, make each name's key once with NaturalSortKey.
bool NaturalLess(std::string_view a, std::string_view b);

// Whether two names are one under simple case folding alone, as a case-insensitive file
// system may take them: "Photo.JPG" and "photo.jpg", never "é" and "e". Names that are
// not valid UTF-8 fold to themselves.
bool FoldsEqual(std::string_view a, std::string_view b);
// The name under simple case folding, as UTF-8; a name that is not valid UTF-8 as it is.
// Two names fold equal exactly when their folded names are equal.
std::string FoldedName(std::string_view name);

// Sorts items into natural order of nameOf(item), computing one key per item, once.
template <typename T, typename NameOf>
void SortNaturally(std::vector<T>& items, NameOf nameOf)
{
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.emplace_back(NaturalSortKey(nameOf(items[i])), i);
    std::sort(keys.begin(), keys.end());
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(items[key.second]));
    items = std::move(sorted);
}
