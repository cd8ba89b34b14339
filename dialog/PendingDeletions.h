#pragma once
#include "dialog/RowRanges.h"
#include <vector>

// Row deletions that wait while they come from the bottom up, as a command that deletes
// the selected rows makes them, so that a list then deletes them all in one pass whatever
// their number. A row at or below a waiting deletion has not yet its new number: reading
// or changing it makes the deletions happen first.
class PendingDeletions {
public:
    bool empty() const { return m_rows.empty(); }
    int size() const { return static_cast<int>(m_rows.size()); }
    // Whether `row` must wait for the deletions to happen first.
    bool reach(int row) const { return !m_rows.empty() && row >= m_rows.back(); }
    // `row` is above every deletion waiting (the caller made them happen otherwise).
    void add(int row) { m_rows.push_back(row); }
    void clear() { m_rows.clear(); }
    // The rows waiting, as ranges; none wait afterwards.
    RowRanges take();

private:
    std::vector<int> m_rows; // descending
};
