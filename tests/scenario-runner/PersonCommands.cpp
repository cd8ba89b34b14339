#include "AnswerQueue.h"
#include "Commands.h"
#include "Sandbox.h"
#include "ScreenDriver.h"
#include "dialog/resource.h"
#include <algorithm>
#include <filesystem>

namespace {

// A file manager drops absolute paths.
Problem Drop(ScenarioContext& ctx, const Args& args)
{
    if (!ctx.screen.TakesDrops())
        return Mismatch("a window that takes drops", "one that does not");
    std::vector<std::string> paths;
    for (const std::string& path : args) {
        if (Problem p = CheckScriptPath(path))
            return p;
        paths.push_back(ctx.sandbox.Absolute(path));
    }
    return ctx.screen.Drop(paths);
}

Problem PressAdd(ScenarioContext& ctx, FileDialogChoice choice)
{
    ctx.modals.ExpectFileDialog(std::move(choice));
    ctx.screen.PressButton(IDC_ADD);
    if (ctx.modals.DropUnusedFileChoice())
        return Mismatch("a file dialog after Add", "none");
    return std::nullopt;
}

// The dialog takes what exists, and would walk into a folder instead of confirming it.
Problem Add(ScenarioContext& ctx, const Args& args)
{
    FileDialogChoice choice{false, ctx.sandbox.root(), {}};
    for (const std::string& path : args) {
        if (Problem p = CheckScriptPath(path))
            return p;
        const std::string absolute = ctx.sandbox.Absolute(path);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(absolute, ec))
            || std::filesystem::is_directory(absolute, ec))
            return Mismatch("a file the file dialog can choose", QuoteArgument(path));
        choice.paths.push_back(absolute);
    }
    return PressAdd(ctx, std::move(choice));
}

Problem AddCancel(ScenarioContext& ctx, const Args&)
{
    return PressAdd(ctx, FileDialogChoice{true, {}, {}});
}

Problem Format(ScenarioContext& ctx, const Args& args)
{
    ctx.screen.SetFormat(args[0]);
    return std::nullopt;
}

Problem Type(ScenarioContext& ctx, const Args& args)
{
    return ctx.screen.TypeIntoFormat(args[0]);
}

// The row a script names, below the list's end.
Problem ParseRow(ScenarioContext& ctx, const std::string& word, int& row)
{
    if (Problem p = ParseIndex(word, row))
        return p;
    if (row >= ctx.screen.RowCount())
        return Mismatch("a row below " + std::to_string(ctx.screen.RowCount()), word);
    return std::nullopt;
}

Problem Select(ScenarioContext& ctx, const Args& args)
{
    std::vector<int> rows;
    for (const std::string& word : args) {
        int row = 0;
        if (Problem p = ParseRow(ctx, word, row))
            return p;
        rows.push_back(row);
    }
    ctx.screen.SelectRows(rows);
    return std::nullopt;
}

Problem ClickRow(ScenarioContext& ctx, const Args& args)
{
    int row = 0;
    if (Problem p = ParseRow(ctx, args[0], row))
        return p;
    ctx.screen.ClickRow(row);
    return std::nullopt;
}

// The id of the button a script names, or 0.
int ButtonId(const std::string& word)
{
    static const std::pair<const char*, int> kButtons[] = {
        {"remove", IDC_REMOVE}, {"clear", IDC_CLEAR},     {"moveup", IDC_MOVE_UP},   {"movedown", IDC_MOVE_DOWN},
        {"rename", IDC_RENAME}, {"restore", IDC_RESTORE}, {"help", IDC_FORMAT_HELP}, {"cancel", IDCANCEL_BUTTON},
    };
    for (const auto& [script, id] : kButtons) {
        if (word == script)
            return id;
    }
    return 0;
}

Problem Click(ScenarioContext& ctx, const Args& args)
{
    const int id = ButtonId(args[0]);
    if (id == 0)
        return Mismatch("remove, clear, moveup, movedown, rename, restore, help or cancel", QuoteArgument(args[0]));
    ctx.screen.PressButton(id);
    return std::nullopt;
}

// Ctrl+O opens Add's file dialog, which is cancelled: a script adds files with add.
Problem Key(ScenarioContext& ctx, const Args& args)
{
    const std::span<const char* const> words = KeyWords();
    if (std::find(words.begin(), words.end(), args[0]) == words.end())
        return Mismatch(
            "enter, escape, delete, up, down, shift+up, shift+down, home, end, ctrl+up, ctrl+down, f1 or ctrl+o",
            QuoteArgument(args[0]));
    const bool opensAdd = args[0] == "ctrl+o";
    if (opensAdd)
        ctx.modals.ExpectFileDialog(FileDialogChoice{true, {}, {}});
    if (Problem p = ctx.screen.PressKey(args[0]))
        return p;
    if (opensAdd && ctx.modals.DropUnusedFileChoice())
        return Mismatch("a file dialog after ctrl+o", "none");
    return std::nullopt;
}

Problem Focus(ScenarioContext& ctx, const Args& args)
{
    const std::optional<ScreenControl> control = ScreenControlNamed(args[0]);
    if (!control)
        return Mismatch("list or format", QuoteArgument(args[0]));
    ctx.screen.Focus(*control);
    return std::nullopt;
}

const CommandEntry kPersonCommands[] = {
    {"drop", "PATH...",
     "drops these paths, in this order, on the main window in one drop, as a file manager does (absolute paths)", 1, -1,
     true, Drop},
    {"add", "PATH...", "presses Add; the file dialog confirms these paths, in this order", 1, -1, true, Add},
    {"add-cancel", "", "presses Add; the file dialog is cancelled", 0, 0, true, AddCancel},
    {"format", "TEXT", "replaces the whole text of the format box with TEXT, in one change", 1, 1, true, Format},
    {"type", "TEXT", "types TEXT at the end of the format box, one character at a time", 1, 1, true, Type},
    {"select", "ROW...", "makes exactly these rows selected; with no ROW, none", 0, -1, true, Select},
    {"click-row", "ROW", "clicks the row with the mouse: it becomes the current row and the only one selected", 1, 1,
     true, ClickRow},
    {"click", "BUTTON",
     "presses a button: remove, clear, moveup, movedown, rename, restore, help, cancel; a disabled button does "
     "nothing, as on screen",
     1, 1, true, Click},
    {"key", "KEY",
     "presses enter, escape, delete, up, down, shift+up, shift+down, home, end, ctrl+up, ctrl+down, f1 or ctrl+o "
     "in the widget that has the keyboard focus; the file dialog that ctrl+o opens is cancelled",
     1, 1, true, Key},
    {"focus", "WIDGET", "puts the keyboard focus on list or format", 1, 1, true, Focus},
};

} // namespace

std::span<const char* const> KeyWords()
{
    static const char* const kWords[] = {"enter", "escape", "delete",  "up",        "down", "shift+up", "shift+down",
                                         "home",  "end",    "ctrl+up", "ctrl+down", "f1",   "ctrl+o"};
    return kWords;
}

std::optional<ScreenControl> ScreenControlNamed(const std::string& word)
{
    if (word == "list")
        return ScreenControl::List;
    if (word == "format")
        return ScreenControl::Format;
    return std::nullopt;
}

std::span<const CommandEntry> PersonCommands()
{
    return kPersonCommands;
}
