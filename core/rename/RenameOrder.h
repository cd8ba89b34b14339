#pragma once
#include <span>
#include <vector>

// When a rename pass tries each row, so that names can pass between listed files. Rows are
// reached one by one from the top. A row whose target is held by the file of a row not yet
// reached waits for that row, and so does a row whose target is held by a waiting row: it
// is tried again as soon as the row holding its target is settled (renamed, or left with
// its name). A row whose target is held by the waiting rows that lead back to it closes a
// ring (a swap, a rotation), which the pass renames as a whole. A target held by a settled
// row is tried at once: that file will not move, so the rename fails there.
//
// Each row waits at most once, when first reached; a row tried again (after its holder
// settled, or after a failure) never waits again. So the rows waiting behind one row are
// all settled before anything else happens, and finding where a chain of waiting rows ends
// costs amortised near-constant time (the chains are merged as in union-find).
class RenameOrder {
public:
    explicit RenameOrder(int rows);

    enum class Step {
        Rename,    // try the row's rename now
        Wait,      // the row waits for the row holding its target
        CloseRing, // the row closes the ring that ring() gives
    };
    // The row is reached for the first time. holder: the row whose listed file holds its
    // target now, or -1 when none does (the row's own file counts as none).
    Step reach(int row, int holder);
    // After CloseRing: the rows of the ring, the row reached first; the target of each is
    // held by the next, the last one's by the first. Every one of them is waiting now.
    const std::vector<int>& ring() const { return m_ring; }
    // The rows are settled: their files renamed, or left with their names for good (one
    // row, or a closed ring). Returns the other rows that waited for them, in row order,
    // to be tried again now.
    std::vector<int> settle(std::span<const int> rows);
    std::vector<int> settle(int row) { return settle(std::span<const int>(&row, 1)); }
    bool isWaiting(int row) const { return m_state[static_cast<std::size_t>(row)] == State::Waiting; }

private:
    enum class State : unsigned char { Unreached, Reached, Waiting, Settled };
    // The row at the end of the chain of waiting rows that starts at row.
    int chainEnd(int row);

    std::vector<State> m_state;
    std::vector<int> m_holder;               // for a waiting row: the row holding its target
    std::vector<int> m_shortcut;             // for a waiting row: a row further along its chain
    std::vector<std::vector<int>> m_waiters; // by holder, only for rows someone waits for
    std::vector<int> m_ring;
};
