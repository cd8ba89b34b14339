#pragma once
#include "dialog/RowRanges.h"
#include <vector>

// Move Up and Move Down: the selected rows move one step up (nStep -1) or down (+1). Each
// block of selected rows moves as a whole, past the one row beside it, which takes the
// block's other end; a block at the edge it moves towards stays. The selection and the
// current row go with their rows. Rows are items of any kind (the list's record ids).
struct ROWMOVE {
    int nFirst = -1; // the rows whose contents changed, or -1 when nothing moved
    int nLast = -1;
};

ROWMOVE MoveSelectedRows(std::vector<int>& items, RowRanges& selection, int& nCurrent, int nStep);
