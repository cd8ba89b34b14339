#include "AnswerQueue.h"
#include "Invariants.h"
#include "Sandbox.h"
#include "core/rename/RingRename.h"
#include "dialog/CExDlg.h"
#include "ui/qt/ListCtrl.h"

// When a pass ends no file is left under a swap name, and a Restore that showed no failure
// box and was not stopped gave every listed file its original name: no row was left
// waiting for a name that never came free.
std::optional<Breach> CaseChecker::CheckPassEnd(ScenarioContext& ctx, const Step& step) const
{
    const ScriptCommand& action = step.commands.back();
    if (action.name != "click" || action.args.empty() || (action.args[0] != "rename" && action.args[0] != "restore"))
        return std::nullopt;
    for (const auto& [inode, file] : TakeSnapshot(ctx.sandbox.Absolute(kTree))) {
        for (const std::string& path : file.paths) {
            if (path.find(kSwapMark) != std::string::npos)
                return Breach{"pass end: a file is left under the swap name " + QuoteArgument(path), "dump"};
        }
    }
    const bool boxes = ctx.modals.GivenReplies().size() != m_repliesBefore;
    if (action.args[0] != "restore" || boxes || step.stopAfter)
        return std::nullopt;
    for (const auto& [row, rec] : ListedRecords(ctx)) {
        if (rec.strName != rec.strOrigName)
            return Breach{"restore: row " + std::to_string(row) + " kept the name " + QuoteArgument(rec.strName)
                              + " without a failure",
                          "expect-row " + std::to_string(row) + " "
                              + QuotedList({FileList(ctx.dlg)->itemText(row, 2), "", ""})};
    }
    return std::nullopt;
}
