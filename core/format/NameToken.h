#pragma once
#include <string>
#include <string_view>

// "%name" in a new name stands for the file's present base name, so a format can keep a
// name and add to it. It is put in last, after the counters and the prompts, so the name's
// own text ("50%s", "2.5") is never read as a token.
//
// Returns newName with every "%name" replaced by presentName, from left to right; the text
// put in is not searched again.
std::string WithPresentName(std::string_view newName, std::string_view presentName);
