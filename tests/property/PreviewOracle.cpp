#include "PreviewOracle.h"
#include "core/ApplyCounters.h"
#include "core/FileRecord.h"
#include "core/IsConflict.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "platform/ListCtrl.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

std::optional<Breach> CheckPreviewAgainstFullComputation(ScenarioContext& ctx)
{
    const std::string format = FormatBox(ctx.dlg)->text().toUtf8().toStdString();
    const ListCtrl& list = *FileList(ctx.dlg);
    std::vector<FILESTRUCT> expectedRecords;
    for (int row = 0; row < list.itemCount(); ++row) {
        std::string name = format;
        ApplyCounters(row, name);
        const FILESTRUCT& rec = ctx.dlg.NewNameOf(row);
        const std::string cell = name.empty() ? "[no name]" : DiskName(rec, name);
        if (list.itemText(row, 1) != cell)
            return Breach{"preview: row " + std::to_string(row) + " shows " + QuoteArgument(list.itemText(row, 1)),
                          "expect-row " + std::to_string(row) + " "
                              + QuotedList({list.itemText(row, 0), cell, list.itemText(row, 2)})};
        if (rec.strNewName != name)
            return Breach{"preview: the record of row " + std::to_string(row) + " has the new name "
                              + QuoteArgument(rec.strNewName) + ", not " + QuoteArgument(name),
                          "dump"};
        expectedRecords.push_back(rec);
    }
    const bool conflict = HasConflict(expectedRecords);
    const std::string status = conflict ? "Conflicts were found." : "No conflicts found.";
    const std::string shown = StatusLine(ctx.dlg)->text().toStdString();
    if (shown != status || DialogButton(ctx.dlg, IDC_RENAME)->isEnabled() == conflict)
        return Breach{"verdict: the status says " + QuoteArgument(shown) + " where every pair of names says "
                          + QuoteArgument(status),
                      "expect-status " + QuoteArgument(status)};
    return std::nullopt;
}
