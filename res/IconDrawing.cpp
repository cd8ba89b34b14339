#include "res/IconDrawing.h"

namespace {
constexpr IconShape kShapes[] = {
    // The sheet, with a folded corner.
    {"M8 4 L30 4 L40 14 L40 44 L8 44 Z", 0xfbfbf5, 0x2b4c7e, 2, false},
    {"M30 4 L30 14 L40 14 Z", 0xc9d6ea, 0x2b4c7e, 2, false},
    // Lines of names, the first one renamed.
    {"M13 22 L24 22 M13 29 L33 29 M13 36 L33 36", kNoFill, 0x9aa8bd, 2.5, true},
    {"M13 15 L24 15", kNoFill, 0xd96c1f, 2.5, true},
    // The quill, lying across the corner of the sheet.
    {"M18 40 C24 26 34 12 46 2 C42 14 34 28 18 40", 0xf08a24, 0x8a3b0c, 1.2, false},
    {"M18 40 L15 45", kNoFill, 0x8a3b0c, 1.5, true},
};
} // namespace

std::span<const IconShape> IconShapes()
{
    return kShapes;
}
