/*
 * Works out from the text in the format box what the whole preview should be and compares that
 * with what the dialog shows. Each row has its cell checked, then its record's new name, and a
 * copy of the record is kept for the pair check. The verdict comes last because it needs the names
 * of all rows. The first difference ends the check, and its Breach carries a script command to go
 * with it.
 */
#include "PreviewOracle.h"
#include "core/format/ApplyCounters.h"
#include "core/format/NameToken.h"
#include "core/listing/FileRecord.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "ui/qt/ListCtrl.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

namespace {
// Every pair, each name with its file's present name put in; only a "%s" of the format
// (one in the name before that) makes a pair meet.
bool AnyPairMeets(const std::vector<FILESTRUCT>& records)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            const FILESTRUCT& a = records[i];
            const FILESTRUCT& b = records[j];
            // With the present names "1a" and "a" and the new names "1%s" and "11%s", both become
            // "11a", so the pair meets if folder and extension agree too.
            if (a.strDir == b.strDir && a.strExt == b.strExt && a.strNewName.find("%s") != std::string::npos
                && b.strNewName.find("%s") != std::string::npos
                && WithPresentName(a.strNewName, a.strName) == WithPresentName(b.strNewName, b.strName))
                return true;
        }
    }
    return false;
}
} // namespace

std::optional<Breach> CheckPreviewAgainstFullComputation(ScenarioContext& ctx)
{
    const std::string format = FormatBox(ctx.dlg)->text().toUtf8().toStdString();
    const ListCtrl& list = *FileList(ctx.dlg);
    std::vector<FILESTRUCT> expectedRecords;
    for (int row = 0; row < list.itemCount(); ++row) {
        // ApplyCounters changes the string in place, so every row needs its own copy of the
        // format.
        std::string name = format;
        ApplyCounters(row, name);
        const FILESTRUCT& rec = ctx.dlg.NewNameOf(row);
        const std::string shown = WithPresentName(name, rec.strName);
        const std::string cell = shown.empty() ? "[no name]" : DisplayName(rec, shown);
        if (list.itemText(row, 1) != cell)
            return Breach{"preview: row " + std::to_string(row) + " shows " + QuoteArgument(list.itemText(row, 1)),
                          "expect-row " + std::to_string(row) + " "
                              + QuotedList({list.itemText(row, 0), cell, list.itemText(row, 2)})};
        // The record's new name still has its "%s", so it is compared with name and not with
        // shown, where the present name has been put in.
        if (rec.strNewName != name)
            return Breach{"preview: the record of row " + std::to_string(row) + " has the new name "
                              + QuoteArgument(rec.strNewName) + ", not " + QuoteArgument(name),
                          "dump"};
        expectedRecords.push_back(rec);
    }
    const bool conflict = AnyPairMeets(expectedRecords);
    const std::string status = conflict ? "Conflicts were found." : "No conflicts found.";
    const std::string shown = StatusLine(ctx.dlg)->text().toStdString();
    // Rename must be enabled exactly when there is no conflict, so equal flags are a breach. An
    // empty list has no pairs and expects the verdict without conflicts.
    if (shown != status || DialogButton(ctx.dlg, IDC_RENAME)->isEnabled() == conflict)
        return Breach{"verdict: the status says " + QuoteArgument(shown) + " where every pair of names says "
                          + QuoteArgument(status),
                      "expect-status " + QuoteArgument(status)};
    return std::nullopt;
}
