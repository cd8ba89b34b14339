/*
 * Checks on the file list as the screen shows it: row count, cell texts, selection and current row
 * are read through ctx.screen and compared with the script's arguments. Row numbers and counts are
 * parsed first, so a malformed one fails the check before anything is compared. Checks whose order
 * does not matter sort before comparing, and dump prints the same readings for a script's writer
 * without judging them.
 */
#include "Commands.h"
#include "ScreenDriver.h"
#include "dialog/resource.h"
#include <algorithm>
#include <iostream>

namespace {

// The columns are File Name, Format and Original Name, the order in which expect-row takes its
// texts. ExpectRow and Dump share this, so a dumped row shows just what the check compares.
std::vector<std::string> RowCells(const ScreenDriver& screen, int row)
{
    return {screen.CellText(row, 0), screen.CellText(row, 1), screen.CellText(row, 2)};
}

// Gives "0 2" for rows 0 and 2, and the word none for no rows, so that a message never ends in a
// gap.
std::string RowNumbers(const std::vector<int>& rows)
{
    if (rows.empty())
        return "none";
    std::string text;
    for (const int row : rows)
        text += (text.empty() ? "" : " ") + std::to_string(row);
    return text;
}

Problem ExpectCount(ScenarioContext& ctx, const Args& args)
{
    int expected = 0;
    // A count is parsed like a row index, so 0 is accepted and asks for an empty list.
    if (Problem p = ParseIndex(args[0], expected))
        return p;
    const int found = ctx.screen.RowCount();
    if (found != expected)
        return Mismatch(args[0] + " rows", std::to_string(found));
    return std::nullopt;
}

Problem ExpectRow(ScenarioContext& ctx, const Args& args)
{
    int row = 0;
    if (Problem p = ParseIndex(args[0], row))
        return p;
    // args[0] is the row; the three cell texts follow it, which the table's fixed count of 4
    // provides.
    const std::vector<std::string> expected(args.begin() + 1, args.end());
    // Has to come before the cells are read: with 2 rows, row 2 is already past the end and is
    // reported with the row count instead.
    if (row >= ctx.screen.RowCount())
        return Mismatch("row " + args[0] + " " + QuotedList(expected), std::to_string(ctx.screen.RowCount()) + " rows");
    const std::vector<std::string> found = RowCells(ctx.screen, row);
    if (found != expected)
        return Mismatch("row " + args[0] + " " + QuotedList(expected), QuotedList(found));
    return std::nullopt;
}

Problem ExpectNames(ScenarioContext& ctx, const Args& args)
{
    std::vector<std::string> found;
    for (int row = 0; row < ctx.screen.RowCount(); ++row)
        found.push_back(ctx.screen.CellText(row, 0));
    std::vector<std::string> expected = args;
    // Sorting both sides takes the order out but not the repeats: two rows that both show a.txt
    // need the name given twice.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    if (found != expected)
        return Mismatch("names " + QuotedList(expected), QuotedList(found));
    return std::nullopt;
}

Problem ExpectSelected(ScenarioContext& ctx, const Args& args)
{
    std::vector<int> expected;
    for (const std::string& word : args) {
        int row = 0;
        if (Problem p = ParseIndex(word, row))
            return p;
        expected.push_back(row);
    }
    // The script may name rows in any order and more than once: "2 0 2" becomes 0 and 2. Comparing
    // directly counts on SelectedRows giving ascending rows without repeats.
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    const std::vector<int> found = ctx.screen.SelectedRows();
    if (found != expected)
        return Mismatch("rows " + RowNumbers(expected) + " selected", "rows " + RowNumbers(found));
    return std::nullopt;
}

Problem ExpectCurrent(ScenarioContext& ctx, const Args& args)
{
    // -1 stands for no current row. It stays when the argument is none, and otherwise ParseIndex
    // replaces it.
    int expected = -1;
    if (args[0] != "none") {
        if (Problem p = ParseIndex(args[0], expected))
            return p;
    }
    const int found = ctx.screen.CurrentRow();
    if (found != expected)
        return Mismatch("current row " + args[0], found < 0 ? std::string("none") : "row " + std::to_string(found));
    return std::nullopt;
}

// For whoever writes a script: shows what a check would compare, and checks nothing.
Problem Dump(ScenarioContext& ctx, const Args&)
{
    const ScreenDriver& screen = ctx.screen;
    std::cout << "dump at line " << ctx.state.line << ": " << screen.RowCount() << " rows\n";
    for (int row = 0; row < screen.RowCount(); ++row)
        std::cout << "  row " << row << ": " << QuotedList(RowCells(screen, row)) << "\n";
    // The current row is printed as the bare number, so having none shows as a negative value
    // here, unlike in ExpectCurrent's message. The closing endl flushes, so the dump appears at
    // once.
    std::cout << "  status " << QuoteArgument(screen.StatusText()) << ", rename "
              << (screen.IsButtonEnabled(IDC_RENAME) ? "enabled" : "disabled") << ", selected rows "
              << RowNumbers(screen.SelectedRows()) << ", current row " << screen.CurrentRow() << std::endl;
    return std::nullopt;
}

// A least count of 0 gives expect-names and expect-selected a meaning without arguments: an empty
// list, and no row selected.
const CommandEntry kListChecks[] = {
    {"expect-count", "N", "the list has N rows", 1, 1, false, ExpectCount},
    {"expect-row", "ROW NAME FORMAT ORIGINAL", "the row's File Name, Format and Original Name cells are exactly these",
     4, 4, false, ExpectRow},
    {"expect-names", "NAME...",
     "the File Name cells of all rows, taken in any order, are exactly these (for folders, whose entries come in the "
     "order the directory read gives)",
     0, -1, false, ExpectNames},
    {"expect-selected", "ROW...", "exactly these rows are selected", 0, -1, false, ExpectSelected},
    {"expect-current", "ROW|none", "the current row, where the next arrow key acts, is ROW (none: no row is)", 1, 1,
     false, ExpectCurrent},
    {"dump", "", "prints the rows, the status line, the Rename state and the selection (for debugging; checks nothing)",
     0, 0, false, Dump},
};

} // namespace

std::span<const CommandEntry> ListChecks()
{
    return kListChecks;
}
