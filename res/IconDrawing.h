#pragma once
#include <cstdint>
#include <span>

// The program icon, described once as data: the window icon, the installed PNGs and the
// installed SVG are all drawn from this description, so they are one picture.
//
// Why a description with two renderers and not one SVG file: the running program would
// then need Qt SVG (a library it does not link today) and the build an SVG rasteriser,
// while the picture is a handful of paths. QPainter draws the description (IconPainter),
// and writing it as SVG text needs nothing (IconSvg).

// Shapes are drawn in order on a square grid of this many units a side.
constexpr int kIconGrid = 48;
constexpr std::uint32_t kNoFill = 0xffffffff;

struct IconShape {
    const char* path;         // SVG path data: absolute M, L, C and Z, numbers apart by spaces
    std::uint32_t fill;       // 0xRRGGBB, or kNoFill
    std::uint32_t stroke;     // 0xRRGGBB
    double strokeWidth;       // in grid units
    bool roundCap;            // else square caps; joins are always bevelled
};

std::span<const IconShape> IconShapes();

// The pixel sizes that the desktop's icon theme gets, beside the SVG.
constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
