#pragma once
#include <string>

// The program icon as an SVG document, for the icon theme's scalable size.
std::string IconSvg();
