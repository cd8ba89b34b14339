#pragma once
#include <string>
#include <vector>

// What the list port was told, one entry a call, since the test last cleared it.
std::vector<std::string>& ListPortLog();
