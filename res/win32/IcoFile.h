#pragma once
#include <cstdint>
#include <string>

// The program icon as a Windows .ico file holding every size Windows asks for (16 to 256
// pixels), each a 32-bit bitmap with its alpha channel.
std::string IcoFile();
