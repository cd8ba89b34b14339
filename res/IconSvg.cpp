/*
 * Writes the icon's shapes as SVG text, one path element each in drawing order; the path data is
 * SVG syntax already and goes in unchanged.
 */
#include "res/IconSvg.h"
#include "res/IconDrawing.h"
#include <cstdio>
#include <sstream>

namespace {
std::string Colour(std::uint32_t rgb)
{
    // Room for # and six digits and the null; zeros are padded, so 0x00ff00 gives #00ff00.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
    return text;
}
} // namespace

std::string IconSvg()
{
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kIconGrid << "\" height=\"" << kIconGrid
        << "\" viewBox=\"0 0 " << kIconGrid << ' ' << kIconGrid << "\">\n";
    for (const IconShape& shape : IconShapes()) {
        // kNoFill must not reach Colour(): its eight digits would not fit.
        svg << "  <path d=\"" << shape.path << "\" fill=\"" << (shape.fill == kNoFill ? "none" : Colour(shape.fill))
            << "\" stroke=\"" << Colour(shape.stroke) << "\" stroke-width=\"" << shape.strokeWidth
            << "\" stroke-linecap=\"" << (shape.roundCap ? "round" : "square") << "\" stroke-linejoin=\"bevel\"/>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}
