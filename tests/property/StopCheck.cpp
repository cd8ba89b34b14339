#include "AnswerQueue.h"
#include "Invariants.h"
#include "core/format/NameToken.h"
#include "dialog/CExDlg.h"
#include "ui/qt/ListCtrl.h"
#include <algorithm>
#include <map>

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
// (a row whose name is not what the pass gives it showed a failure box, or waited for a
// name held by a row that had not moved yet) and none below.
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
    const FileTable& files = ctx.dlg.Files();
    std::map<int, std::size_t> rowOfId;
    for (std::size_t r = 0; r < rows.size(); ++r)
        rowOfId[rows[r].id] = r;
    // A row missed its target, or waited for one that a row still unmoved held when Stop
    // came: a row below the stop, or one that itself waited so.
    std::vector<int> holder(stop, -1);
    std::vector<bool> missed(stop, false);
    for (std::size_t r = 0; r < stop; ++r) {
        // "%name" in the answered name stands for the name the row had when the pass began.
        const std::string target = restore ? rows[r].origName : WithPresentName(rows[r].newName, m_rowsBefore[r].name);
        missed[r] = rows[r].name != target;
        const int k = ctx.dlg.FindFileIndex(static_cast<int>(r));
        if (missed[r] && k >= 0) {
            const auto found = rowOfId.find(files.idHoldingName(files[static_cast<std::size_t>(k)], target));
            if (found != rowOfId.end() && found->second != r)
                holder[r] = static_cast<int>(found->second);
        }
    }
    std::vector<bool> waited(stop, false);
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t r = 0; r < stop; ++r) {
            const int h = holder[r];
            if (!missed[r] || waited[r] || h < 0)
                continue;
            if (static_cast<std::size_t>(h) >= stop || waited[static_cast<std::size_t>(h)])
                grew = waited[r] = true;
        }
    }
    std::size_t unexplained = 0;
    for (std::size_t r = 0; r < stop; ++r)
        unexplained += missed[r] && !waited[r] ? 1 : 0;
    const std::size_t boxes = ctx.modals.GivenReplies().size() - m_repliesBefore;
    if (unexplained > boxes || boxes > stop)
        return Breach{
            "stop: the rows above a stop after " + std::to_string(stop) + " rows were not each attempted once", "dump"};
    return std::nullopt;
}
