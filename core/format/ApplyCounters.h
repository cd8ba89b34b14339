#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Replaces every "%counterX.Y" token of the new name s, from the leftmost, with X + n
// written with at least Y digits (n: the row index, 0 for the top row). A token that
// appears only once an empty number has joined the text around it ("%cou%counter.nter"
// on row 0) is replaced too, as if the search began again after every replacement. Takes
// time linear in the lengths of s before and after.
void ApplyCounters(std::int64_t n, std::string& s);

// Whether the format holds a counter.
bool HasCounter(std::string_view format);

// "%s" stays in a new name until the rename asks for the string that replaces it (see
// PromptStrings).
inline constexpr std::string_view kStringToken = "%s";
// Whether the name still holds a "%s" to ask for.
bool HasStringToken(std::string_view name);

// True when the format holds at least one counter and none of its counters can come out
// empty ("%counter." on the top row) or wrap past the largest number on rows 0 to
// rows - 1. Then every row's expansion is a different name (see the proof at the code).
bool CountersTellRowsApart(std::string_view format, std::int64_t rows);
