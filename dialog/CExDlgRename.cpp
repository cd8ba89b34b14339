#include "core/format/FormatTokens.h"
#include "core/format/NameToken.h"
#include "core/format/PromptStrings.h"
#include "core/listing/FileRecord.h"
#include "core/rename/RenameErrorText.h"
#include "core/rename/RenameOrder.h"
#include "core/rename/RingRename.h"
#include "dialog/CExDlg.h"
#include "dialog/CListCtrl.h"
#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>

namespace {
const char kTryAgain[] = "\n\nWould you like to try again?";
const char kStranded[] = "Error renaming file. A file could not be given its name back and is now named \"";
} // namespace

// One Rename or Restore pass. Rows are reached from the top, and each row's target is
// worked out then (its prompts included). A row whose target is held by the listed file
// of a row still to come waits for that row and is tried again right after it (see
// RenameOrder); a ring of rows waiting for one another is renamed as a whole. So the
// person sees the prompts in row order and a failure only where a name is held by
// something that does not move.
class CExDlg::CPass {
public:
    // The row's target: worked out when the row is first reached (again false) and when
    // a failure is answered Yes (again true).
    using TargetOf = std::function<std::string(int row, bool again)>;

    CPass(CExDlg& dlg, CLongWork& work, TargetOf targetOf)
        : m_dlg(dlg), m_work(work), m_targetOf(std::move(targetOf)), m_order(dlg.m_List.GetItemCount()),
          m_targets(static_cast<std::size_t>(dlg.m_List.GetItemCount())),
          m_rowOfId(static_cast<std::size_t>(dlg.m_List.GetItemCount()) + 1, -1)
    {
        // Ids are small (the next one is the smallest free from the count on), so the rows
        // by id fit a vector, looked up without hashing.
        const int rows = dlg.m_List.GetItemCount();
        for (int row = 0; row < rows; ++row) {
            const int data = dlg.m_List.GetItemData(row);
            if (data <= 0)
                continue;
            const auto id = static_cast<std::size_t>(data);
            if (id >= m_rowOfId.size())
                m_rowOfId.resize(std::max(id + 1, 2 * m_rowOfId.size()), -1);
            m_rowOfId[id] = row;
        }
    }

    // Runs a pass over the listed rows as long work, unless long work runs already.
    static void RunOverList(CExDlg& dlg, TargetOf targetOf)
    {
        if (dlg.m_Port.LongWorkRuns())
            return;
        const CListCtrl::CUpdate update(dlg.m_List);
        const HeldFolder held;
        CLongWork work(dlg.m_Port, LongWorkKind::Pass, dlg.m_List.GetItemCount());
        dlg.ShowRowsAsTheyGo(work);
        CPass(dlg, work, std::move(targetOf)).Run();
    }

    void Run()
    {
        for (int row = 0; row < m_dlg.m_List.GetItemCount(); ++row) {
            const int k = m_dlg.FindFileIndex(row);
            if (k < 0)
                return;
            Target(row) = m_targetOf(row, false);
            bool go = true;
            switch (m_order.reach(row, HolderOf(row))) {
            case RenameOrder::Step::Rename:
                go = SettleFrom(row);
                break;
            case RenameOrder::Step::Wait:
                break;
            case RenameOrder::Step::CloseRing:
                go = CloseRingAt(m_order.ring());
                break;
            }
            if (!go || !m_work.Step(row + 1, ShownName(row)))
                return;
        }
    }

private:
    enum class Outcome { Renamed, Left, Cancelled };

    std::string& Target(int row) { return m_targets[static_cast<std::size_t>(row)]; }
    // A settled row's target is not needed again; a long one would hold its memory to the
    // end of the pass.
    void ReleaseTarget(int row) { std::string().swap(Target(row)); }
    const FILESTRUCT& Record(int row) { return m_dlg.m_Files[static_cast<std::size_t>(m_dlg.FindFileIndex(row))]; }
    std::string ShownName(int row)
    {
        const FILESTRUCT& rec = Record(row);
        return DisplayName(rec, rec.strName);
    }

    // The row whose listed file holds the row's target now, or -1 for none.
    int HolderOf(int row)
    {
        const auto id = static_cast<std::size_t>(m_dlg.m_Files.idHoldingName(Record(row), Target(row)));
        return id < m_rowOfId.size() ? m_rowOfId[id] : -1;
    }

    // Tries the row, then every row that waited for it, and for each of those the rows
    // that waited for it in turn. False on Cancel.
    bool SettleFrom(int row) { return TryInTurn({row}); }

    // Tries the rows, smallest first, each followed at once by the rows that waited for it.
    bool TryInTurn(const std::vector<int>& rows)
    {
        std::vector<int> due(rows.rbegin(), rows.rend());
        while (!due.empty()) {
            const int r = due.back();
            due.pop_back();
            if (Try(r) == Outcome::Cancelled)
                return false;
            const std::vector<int> next = m_order.settle(r);
            due.insert(due.end(), next.rbegin(), next.rend());
            // A long line of waiting rows keeps the window alive; Stop takes effect once
            // the line is settled.
            m_work.Step(m_work.Handled(), ShownName(r));
        }
        return true;
    }

    Outcome Try(int row)
    {
        for (;;) {
            const RenameResult result = RenameRecordTo(Record(row), Target(row));
            if (!result.failed()) {
                m_dlg.m_Files.setName(static_cast<std::size_t>(m_dlg.FindFileIndex(row)), Target(row));
                m_dlg.UpdateItemName(row);
                ReleaseTarget(row);
                return Outcome::Renamed;
            }
            const DialogResult answer = m_dlg.AskRetry(row, result);
            if (answer == DialogResult::Cancel)
                return Outcome::Cancelled;
            if (answer == DialogResult::No) {
                ReleaseTarget(row);
                return Outcome::Left;
            }
            Target(row) = m_targetOf(row, true);
        }
    }

    // Renames a ring of rows as a whole. A failure has given every file its name back; it
    // is told for the row whose rename failed, and Yes tries the ring again. No leaves
    // that row, and the others of the ring, whose names now pass through it, fail in turn.
    bool CloseRingAt(std::vector<int> ring)
    {
        std::vector<RingMove> moves;
        for (const int row : ring)
            moves.push_back({static_cast<std::size_t>(m_dlg.FindFileIndex(row)), Target(row)});
        for (;;) {
            const RingOutcome out = CloseRing(m_dlg.m_Files, moves);
            for (const int row : ring)
                m_dlg.UpdateItemName(row);
            for (const std::size_t p : out.stranded)
                TellStranded(ring[p]);
            if (out.error == FsCause::None || !out.stranded.empty())
                return TryInTurn(m_order.settle(ring));
            const DialogResult answer = m_dlg.AskRetry(ring[out.failed], RenameResult{out.error, {}});
            if (answer == DialogResult::Cancel)
                return false;
            if (answer == DialogResult::No)
                return TryInTurn(m_order.settle(ring[out.failed]));
        }
    }

    void TellStranded(int row)
    {
        m_dlg.ShowRowInHand(row);
        const std::string text = kStranded + ShownName(row) + "\".";
        m_dlg.m_Port.ShowMessage(text, MessageIcon::Error, MessageButtons::Ok);
    }

    CExDlg& m_dlg;
    CLongWork& m_work;
    TargetOf m_targetOf;
    RenameOrder m_order;
    std::vector<std::string> m_targets; // by row, from when the row is reached
    std::vector<int> m_rowOfId;         // by id; -1 where no row shows it
};

// Renames the listed files row by row from the top, asking for each "%s" just before
// its file and putting each file's present name in for "%name" after the answers. A
// failure offers Yes (this file again, prompts included), No (skip it) and Cancel (stop);
// Stop in the progress window ends the pass after the file in hand, as Cancel does.
// Nothing done before a stop is undone.
void CExDlg::OnRename()
{
    int rowInHand = 0;
    const StringAsker ask = [this, &rowInHand](const std::string& prompt) {
        ShowRowInHand(rowInHand);
        return m_Port.AskString(prompt);
    };
    // Only prompts change a new name, so only a name with "%s" is kept for a retry.
    std::unordered_map<int, std::string> beforePrompts;
    CPass::RunOverList(*this, [&](int row, bool again) {
        rowInHand = row;
        const auto k = static_cast<std::size_t>(FindFileIndex(row));
        const FILESTRUCT& rec = m_Preview.newNameOf(m_Files, k, row);
        std::string newName = rec.strNewName;
        if (again) {
            const auto kept = beforePrompts.find(row);
            if (kept != beforePrompts.end())
                newName = kept->second;
        } else if (HasStringToken(newName)) {
            beforePrompts.insert_or_assign(row, newName);
        }
        PromptStrings(newName, ask, rec.strName);
        std::string target = WithPresentName(newName, rec.strName);
        m_Preview.keepAnswered(m_Files, k, row, std::move(newName));
        return target;
    });
}

// Renames every listed file back to the name it had when it was added. Rows that were
// never renamed are renamed onto themselves, which changes nothing.
void CExDlg::OnRestore()
{
    CPass::RunOverList(
        *this, [this](int row, bool) { return m_Files[static_cast<std::size_t>(FindFileIndex(row))].strOrigName; });
}

// The File Name cells of a pass are told to the view together, each time the events are
// served and before a prompt or a message, not once per row.
void CExDlg::ShowRowsAsTheyGo(CLongWork& work)
{
    work.SetBeforeServe([this] { m_List.AnnounceChanges(); });
}

// A question about a file makes its row the current row and brings it into view, so the
// person sees which file it is about; the selection stays as the person made it.
void CExDlg::ShowRowInHand(int nItem)
{
    m_List.AnnounceChanges();
    m_List.ShowItem(nItem);
}

DialogResult CExDlg::AskRetry(int nItem, const RenameResult& error)
{
    ShowRowInHand(nItem);
    const std::string text =
        (error.strandedAt.empty() ? GetRenameErrorText(error.error) : GetStrandedEntryText(error.strandedAt))
        + kTryAgain;
    return m_Port.ShowMessage(text, MessageIcon::Error, MessageButtons::YesNoCancel);
}
