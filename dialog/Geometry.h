#pragma once

// Sizes, points and rectangles as the dialog and its window pass them: plain ints, the same
// for every toolkit, in pixels or in dialog units as each use says.
struct DLGSIZE {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const DLGSIZE&, const DLGSIZE&) = default;
};

struct DLGPOINT {
    int x = 0;
    int y = 0;
    friend bool operator==(const DLGPOINT&, const DLGPOINT&) = default;
};

// A place and a size: x and y the top-left corner, cx and cy the width and the height.
struct DLGRECT {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    friend bool operator==(const DLGRECT&, const DLGRECT&) = default;
};
