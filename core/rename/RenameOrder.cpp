/*
 * Tracks how far each row has come and which row it waits for. reach lets a row go, queues it
 * behind its holder or reports a ring; settle then hands back the rows queued behind the settled
 * ones for another try. m_holder keeps the true links, while m_shortcut may point further along to
 * find a chain's end sooner.
 */
#include "core/rename/RenameOrder.h"
#include <algorithm>

RenameOrder::RenameOrder(int rows)
    : m_state(static_cast<std::size_t>(rows), State::Unreached), m_holder(static_cast<std::size_t>(rows), -1),
      m_shortcut(static_cast<std::size_t>(rows), -1), m_waiters(static_cast<std::size_t>(rows))
{
}

RenameOrder::Step RenameOrder::reach(int row, int holder)
{
    const auto r = static_cast<std::size_t>(row);
    m_state[r] = State::Reached;
    if (holder < 0 || holder == row)
        return Step::Rename;
    const State held = m_state[static_cast<std::size_t>(holder)];
    if (held == State::Settled || held == State::Reached)
        return Step::Rename;
    // Tested while row is still Reached, since chainEnd stops at the first row that is not
    // waiting. With 0 waiting for 1 and 1 for 2, row 2 wanting 0's name walks 0, 1, 2 and so ends
    // at itself.
    const bool closesRing = held == State::Waiting && chainEnd(holder) == row;
    m_state[r] = State::Waiting;
    m_holder[r] = holder;
    m_shortcut[r] = holder;
    m_waiters[static_cast<std::size_t>(holder)].push_back(row);
    if (!closesRing)
        return Step::Wait;
    m_ring.clear();
    for (int member = row;;) {
        m_ring.push_back(member);
        // Goes by m_holder because a shortcut could skip members; the ring of 0, 1 and 2 is listed
        // as 2, 0, 1.
        member = m_holder[static_cast<std::size_t>(member)];
        if (member == row)
            break;
    }
    return Step::CloseRing;
}

std::vector<int> RenameOrder::settle(std::span<const int> rows)
{
    for (const int row : rows) {
        const auto r = static_cast<std::size_t>(row);
        if (m_state[r] == State::Waiting) {
            // A ring member, or a row left for good while it waited.
            std::vector<int>& siblings = m_waiters[static_cast<std::size_t>(m_holder[r])];
            siblings.erase(std::remove(siblings.begin(), siblings.end(), row), siblings.end());
        }
        m_state[r] = State::Settled;
    }
    std::vector<int> again;
    for (const int row : rows) {
        std::vector<int>& waiters = m_waiters[static_cast<std::size_t>(row)];
        again.insert(again.end(), waiters.begin(), waiters.end());
        waiters = {};
    }
    // Rows that waited here are in hand now; once tried they never wait again.
    std::erase_if(again, [this](int w) { return m_state[static_cast<std::size_t>(w)] != State::Waiting; });
    // No longer Waiting, so a chain walked later ends at such a row instead of following its old
    // link.
    for (const int w : again)
        m_state[static_cast<std::size_t>(w)] = State::Reached;
    std::sort(again.begin(), again.end());
    return again;
}

// Follows the shortcuts and points each row passed straight at the end (path halving).
int RenameOrder::chainEnd(int row)
{
    while (m_state[static_cast<std::size_t>(row)] == State::Waiting) {
        int& next = m_shortcut[static_cast<std::size_t>(row)];
        const int after = next;
        // Moves the shortcut one link on, but only past a waiting row: the shortcut of any other
        // is unset or out of date.
        if (m_state[static_cast<std::size_t>(after)] == State::Waiting)
            next = m_shortcut[static_cast<std::size_t>(after)];
        row = after;
    }
    return row;
}
