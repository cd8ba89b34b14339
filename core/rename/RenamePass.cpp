#include "core/rename/RenamePass.h"
#include "core/rename/RenameOrder.h"
#include "core/rename/RingRename.h"
#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

class Pass {
public:
    Pass(FileTable& files, std::span<const int> ids, const PassAsking& asking)
        : m_files(files), m_ids(ids), m_asking(asking), m_order(static_cast<int>(ids.size())), m_targets(ids.size()),
          m_index(ids.size(), 0), m_rowOfId(ids.size() + 1, -1)
    {
        // Ids are small (the next one is the smallest free from the count on), so the rows
        // by id fit a vector, looked up without hashing.
        for (std::size_t row = 0; row < ids.size(); ++row) {
            if (ids[row] <= 0)
                continue;
            const auto id = static_cast<std::size_t>(ids[row]);
            if (id >= m_rowOfId.size())
                m_rowOfId.resize(std::max(id + 1, 2 * m_rowOfId.size()), -1);
            m_rowOfId[id] = static_cast<int>(row);
        }
    }

    void run()
    {
        const int rows = static_cast<int>(m_ids.size());
        for (int row = 0; row < rows; ++row) {
            const int k = m_files.indexOfId(m_ids[static_cast<std::size_t>(row)]);
            if (k < 0)
                return;
            m_index[static_cast<std::size_t>(row)] = static_cast<std::size_t>(k);
            target(row) = m_asking.targetOf(row, false);
            bool go = true;
            switch (m_order.reach(row, holderOf(row))) {
            case RenameOrder::Step::Rename:
                go = settleFrom(row);
                break;
            case RenameOrder::Step::Wait:
                break;
            case RenameOrder::Step::CloseRing:
                go = closeRingAt(m_order.ring());
                break;
            }
            if (!go || !progress(row + 1, row))
                return;
        }
    }

private:
    enum class Outcome { Renamed, Left, Cancelled };

    std::string& target(int row) { return m_targets[static_cast<std::size_t>(row)]; }
    // A settled row's target is not needed again; a long one would hold its memory to the
    // end of the pass.
    void releaseTarget(int row) { std::string().swap(target(row)); }
    // Only for a row already reached.
    std::size_t indexOf(int row) const { return m_index[static_cast<std::size_t>(row)]; }
    const FILESTRUCT& record(int row) const { return m_files[indexOf(row)]; }
    std::string shownName(int row) const
    {
        const FILESTRUCT& rec = record(row);
        return DisplayName(rec, rec.strName);
    }
    bool progress(int done, int row)
    {
        m_done = done;
        return m_asking.progress(done, shownName(row));
    }

    // The row whose listed file holds the row's target now, or -1 for none.
    int holderOf(int row)
    {
        const auto id = static_cast<std::size_t>(m_files.idHoldingName(record(row), target(row)));
        return id < m_rowOfId.size() ? m_rowOfId[id] : -1;
    }

    // Tries the row, then the rows that waited for it, as tryInTurn does; most rows have
    // none, and go without a list of their own.
    bool settleFrom(int row)
    {
        if (tryRow(row) == Outcome::Cancelled)
            return false;
        const std::vector<int> next = m_order.settle(row);
        if (next.empty())
            return true;
        progress(m_done, row);
        return tryInTurn(next);
    }

    // Tries the rows, smallest first, each followed at once by the rows that waited for it,
    // and for each of those the rows that waited for it in turn. False on Cancel.
    bool tryInTurn(const std::vector<int>& rows)
    {
        std::vector<int> due(rows.rbegin(), rows.rend());
        while (!due.empty()) {
            const int r = due.back();
            due.pop_back();
            if (tryRow(r) == Outcome::Cancelled)
                return false;
            const std::vector<int> next = m_order.settle(r);
            due.insert(due.end(), next.rbegin(), next.rend());
            // A long line of waiting rows keeps the window alive; Stop takes effect once
            // the line is settled. After the line's last row the caller tells its own row.
            if (!due.empty())
                progress(m_done, r);
        }
        return true;
    }

    Outcome tryRow(int row)
    {
        for (;;) {
            const RenameResult result = RenameRecordTo(record(row), target(row), m_held);
            if (!result.failed()) {
                m_files.setName(indexOf(row), std::move(target(row)));
                releaseTarget(row);
                m_asking.nameChanged(row);
                return Outcome::Renamed;
            }
            const RetryAnswer answer = askRetry(row, result);
            if (answer == RetryAnswer::Cancel)
                return Outcome::Cancelled;
            if (answer == RetryAnswer::No) {
                releaseTarget(row);
                return Outcome::Left;
            }
            target(row) = m_asking.targetOf(row, true);
        }
    }

    RetryAnswer askRetry(int row, const RenameResult& failure)
    {
        m_asking.showInHand(row);
        return m_asking.askRetry(row, failure);
    }

    // Renames a ring of rows as a whole. A failure has given every file its name back; it
    // is told for the row whose rename failed, and Yes tries the ring again. No leaves
    // that row, and the others of the ring, whose names now pass through it, fail in turn.
    bool closeRingAt(std::vector<int> ring)
    {
        std::vector<RingMove> moves;
        moves.reserve(ring.size());
        for (const int row : ring)
            moves.push_back({indexOf(row), target(row)});
        for (;;) {
            const RingOutcome out = CloseRing(m_files, moves, m_held);
            for (const int row : ring)
                m_asking.nameChanged(row);
            for (const std::size_t p : out.stranded)
                tellStranded(ring[p]);
            if (out.error == FsCause::None || !out.stranded.empty())
                return tryInTurn(m_order.settle(ring));
            const RetryAnswer answer = askRetry(ring[out.failed], RenameResult{out.error, {}});
            if (answer == RetryAnswer::Cancel)
                return false;
            if (answer == RetryAnswer::No)
                return tryInTurn(m_order.settle(ring[out.failed]));
        }
    }

    void tellStranded(int row)
    {
        m_asking.showInHand(row);
        m_asking.tellStranded(row, shownName(row));
    }

    FileTable& m_files;
    std::span<const int> m_ids;
    const PassAsking& m_asking;
    RenameOrder m_order;
    std::vector<std::string> m_targets; // by row, from when the row is reached
    std::vector<std::size_t> m_index;   // by row, from when the row is reached: its record
    std::vector<int> m_rowOfId;         // by id; -1 where no row shows it
    HeldFolder m_held;
    int m_done = 0; // rows handled, as last told
};

} // namespace

void RunRenamePass(FileTable& files, std::span<const int> ids, const PassAsking& asking)
{
    Pass(files, ids, asking).run();
}
