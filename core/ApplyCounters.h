#pragma once
#include <cstdint>
#include <string>

// Replaces every "%counterX.Y" token of the new name s, from the leftmost, with X + n
// written with at least Y digits (n: the row index, 0 for the top row).
void ApplyCounters(std::int64_t n, std::string& s);
