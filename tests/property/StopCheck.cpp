#include "Invariants.h"
#include "ModalAnswerer.h"
#include "dialog/CExDlg.h"
#include "platform/ListCtrl.h"
#include <algorithm>

std::vector<CaseChecker::RowState> CaseChecker::RowsNow(ScenarioContext& ctx) const
{
    const ListCtrl& list = *FileList(ctx.dlg);
    std::vector<RowState> rows;
    for (int row = 0; row < list.itemCount(); ++row) {
        RowState state;
        state.cells = {list.itemText(row, 0), list.itemText(row, 1), list.itemText(row, 2)};
        const int k = ctx.dlg.FindFileIndex(row);
        if (k >= 0) {
            // A pass keeps no name made from the format alone: it is made again here.
            const FILESTRUCT& rec = ctx.dlg.NewNameOf(row);
            state = {rec.nID, rec.strName, rec.strNewName, rec.strOrigName, std::move(state.cells)};
        }
        rows.push_back(std::move(state));
    }
    return rows;
}

// A stopped drop adds nothing at all. A pass stopped after n rows attempted each of them
// (a row whose name is not what the pass gives it showed a failure box) and none below.
std::optional<Breach> CaseChecker::CheckStop(ScenarioContext& ctx, const Step& step) const
{
    if (!step.stopAfter)
        return std::nullopt;
    const std::vector<RowState> rows = RowsNow(ctx);
    const std::string before = "expect-count " + std::to_string(m_rowsBefore.size());
    if (step.commands.back().name == "drop") {
        if (rows != m_rowsBefore)
            return Breach{"stop: a drop stopped after " + std::to_string(*step.stopAfter) + " files changed the list",
                          before};
        return std::nullopt;
    }
    if (rows.size() != m_rowsBefore.size())
        return Breach{"stop: a stopped pass changed the number of rows", before};
    // A shrunk case may hold fewer rows than the stop.
    const std::size_t stop = std::min(static_cast<std::size_t>(*step.stopAfter), rows.size());
    for (std::size_t r = stop; r < rows.size(); ++r) {
        if (rows[r] != m_rowsBefore[r])
            return Breach{"stop: row " + std::to_string(r) + ", below a stop after " + std::to_string(stop)
                              + " rows, changed",
                          "expect-row " + std::to_string(r) + " " + QuotedList(m_rowsBefore[r].cells)};
    }
    const bool restore = step.commands.back().args.front() == "restore";
    std::size_t missed = 0;
    for (std::size_t r = 0; r < stop; ++r)
        missed += rows[r].name != (restore ? rows[r].origName : rows[r].newName) ? 1 : 0;
    const std::size_t boxes = ctx.modals.GivenReplies().size() - m_repliesBefore;
    if (missed > boxes || boxes > stop)
        return Breach{
            "stop: the rows above a stop after " + std::to_string(stop) + " rows were not each attempted once", "dump"};
    return std::nullopt;
}
