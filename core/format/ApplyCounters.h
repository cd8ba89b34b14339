#pragma once
#include <cstdint>
#include <string>

// Replaces every "%counterX.Y" token of the new name s, from the leftmost, with X + n
// written with at least Y digits (n: the row index, 0 for the top row). A token that
// appears only once an empty number has joined the text around it ("%cou%counter.nter"
// on row 0) is replaced too, as if the search began again after every replacement. Takes
// time linear in the lengths of s before and after.
void ApplyCounters(std::int64_t n, std::string& s);
