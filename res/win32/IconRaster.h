#pragma once
#include <cstdint>
#include <vector>

// The program icon drawn at size x size pixels from the one description (IconDrawing.h)
// without Qt, which the Windows build does not have: rows from the top, each pixel
// 0xAARRGGBB, not premultiplied. Edges are smoothed by 4 x 4 samples a pixel; strokes
// join round where the window icon's pen joins bevelled, a difference too small to see
// at icon sizes.
std::vector<std::uint32_t> RasterIcon(int size);
