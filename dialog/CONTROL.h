#pragma once
#include <cstdint>

// How a control follows a change of the dialog's client size by dx and dy.
enum : std::uint8_t {
    ANCHOR_MOVEX = 1, // the left edge moves by dx
    ANCHOR_MOVEY = 2, // the top edge moves by dy
    ANCHOR_SIZEX = 4, // the width grows by dx
    ANCHOR_SIZEY = 8, // the height grows by dy
};

// One record of the main dialog's layout table.
struct CONTROL {
    int nID = 0; // 0 when no control was found
    std::uint8_t nAnchor = 0;
};
