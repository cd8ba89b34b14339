/*
 * Script commands for what a person does at the main dialog: dropping and adding files, editing
 * the format, selecting rows, pressing buttons and keys, moving the focus. Handlers work the Qt
 * widgets themselves, so the dialog's own code responds. The answer to a file dialog is left with
 * ctx.modals before the click or key that opens it, and an answer still unused afterwards means
 * that no dialog came. Unknown words, rows out of range and bad paths are refused before any
 * widget is acted on.
 */
#include "Commands.h"
#include "KeyInput.h"
#include "ModalAnswerer.h"
#include "Sandbox.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "support/qt/DropEvents.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>

namespace {

// A file manager drops absolute paths.
Problem Drop(ScenarioContext& ctx, const Args& args)
{
    // Asked first, so that a window set to take no drops gets a message of its own instead of
    // counting as a refused drag.
    if (!WindowOf(ctx.dlg).acceptDrops())
        return Mismatch("a window that takes drops", "one that does not");
    // Every path is checked and made absolute before the drop begins, so one bad path means that
    // nothing is dropped. The script's order is kept.
    std::vector<std::string> paths;
    for (const std::string& path : args) {
        if (Problem p = CheckScriptPath(path))
            return p;
        paths.push_back(ctx.sandbox.Absolute(path));
    }
    // A drag can be turned away on entering the window or while moving over it, and each case has
    // its own message; only Dropped counts as success.
    switch (DropPaths(WindowOf(ctx.dlg), paths)) {
    case DropOutcome::EnterRefused:
        return Mismatch("the window to take the drag", "it refused");
    case DropOutcome::MoveRefused:
        return Mismatch("the window to take the drag over it", "it refused");
    case DropOutcome::Dropped:
        break;
    }
    return std::nullopt;
}

// The choice has to be in place before the click, because click() runs the button's handler before
// it returns and the file dialog is answered during that call. A choice left over afterwards shows
// that Add opened no file dialog.
Problem PressAdd(ScenarioContext& ctx, FileDialogChoice choice)
{
    ctx.modals.ExpectFileDialog(std::move(choice));
    DialogButton(ctx.dlg, IDC_ADD)->click();
    if (ctx.modals.DropUnusedFileChoice())
        return Mismatch("a file dialog after Add", "none");
    return std::nullopt;
}

// The dialog takes what exists, and would walk into a folder instead of confirming it.
Problem Add(ScenarioContext& ctx, const Args& args)
{
    // The first field says whether the dialog is cancelled. Here it is confirmed, with the
    // sandbox's root as its folder, and the paths are added below in argument order.
    FileDialogChoice choice{false, QFile::decodeName(ctx.sandbox.root().c_str()), {}};
    for (const std::string& path : args) {
        if (Problem p = CheckScriptPath(path))
            return p;
        const std::string absolute = ctx.sandbox.Absolute(path);
        std::error_code ec;
        // symlink_status does not follow links, so a link whose target is missing still counts as
        // existing and can be added. is_directory does follow them, so a link to a folder is
        // refused just as a folder is.
        if (!std::filesystem::exists(std::filesystem::symlink_status(absolute, ec))
            || std::filesystem::is_directory(absolute, ec))
            return Mismatch("a file the file dialog can choose", QuoteArgument(path));
        choice.paths << QFile::decodeName(absolute.c_str());
    }
    return PressAdd(ctx, std::move(choice));
}

Problem AddCancel(ScenarioContext& ctx, const Args&)
{
    return PressAdd(ctx, FileDialogChoice{true, {}, {}});
}

Problem Format(ScenarioContext& ctx, const Args& args)
{
    // Sets the text without moving the focus or sending keys, unlike Type.
    FormatBox(ctx.dlg)->setText(FromBytes(args[0]));
    return std::nullopt;
}

// A person puts the caret in the box first, which gives it the focus, and goes to its end.
Problem Type(ScenarioContext& ctx, const Args& args)
{
    QLineEdit* box = FormatBox(ctx.dlg);
    box->setFocus(Qt::MouseFocusReason);
    // End also clears any selection, which the typed text would otherwise replace.
    PressKey(box, Qt::Key_End);
    // Worked out before typing, so the comparison below catches characters that the box dropped or
    // changed: "ab" with "c" typed has to read "abc".
    const QString expected = box->text() + FromBytes(args[0]);
    TypeText(box, FromBytes(args[0]));
    if (box->text() != expected)
        return Mismatch("the format box to read " + Quoted(expected) + " once typed", Quoted(box->text()));
    return std::nullopt;
}

Problem Select(ScenarioContext& ctx, const Args& args)
{
    ListCtrl* list = FileList(ctx.dlg);
    // Rows are gathered first and applied in one call, so a bad row leaves the old selection as it
    // was and the list sees a single change.
    QItemSelection rows;
    for (const std::string& word : args) {
        int row = 0;
        if (Problem p = ParseIndex(word, row))
            return p;
        // Rows count from 0, so with 3 items the highest accepted row is 2.
        if (row >= list->itemCount())
            return Mismatch("a row below " + std::to_string(list->itemCount()), word);
        const QModelIndex index = list->model()->index(row, 0);
        rows.select(index, index);
    }
    // Only column 0 was collected; the Rows flag widens it to whole rows. ClearAndSelect drops the
    // earlier selection, so an empty set leaves nothing selected. The current row does not move,
    // unlike with ClickRow.
    list->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return std::nullopt;
}

// A click with the mouse on the row's File Name cell: the row becomes the current row and
// the only one selected, and the list takes the focus.
Problem ClickRow(ScenarioContext& ctx, const Args& args)
{
    ListCtrl* list = FileList(ctx.dlg);
    int row = 0;
    if (Problem p = ParseIndex(args[0], row))
        return p;
    if (row >= list->itemCount())
        return Mismatch("a row below " + std::to_string(list->itemCount()), args[0]);
    const QModelIndex index = list->model()->index(row, 0);
    // The row has to be in view first, or its rectangle could lie outside the viewport, where the
    // click would miss it.
    list->scrollTo(index);
    // The click goes to the viewport because that is where an item view receives the mouse, and
    // visualRect is given in its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
    return std::nullopt;
}

// The id of the button a script names, or 0.
int ButtonId(const std::string& word)
{
    // Add is left out because it opens a file dialog that needs an answer ready: the add and
    // add-cancel commands press it through PressAdd.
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

// click() on a disabled button does nothing, as a mouse click on it does.
Problem Click(ScenarioContext& ctx, const Args& args)
{
    const int id = ButtonId(args[0]);
    if (id == 0)
        return Mismatch("remove, clear, moveup, movedown, rename, restore, help or cancel", QuoteArgument(args[0]));
    DialogButton(ctx.dlg, id)->click();
    return std::nullopt;
}

// One word of the key command, with the Qt key and modifiers that are sent for it.
struct NamedKey {
    const char* word;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr NamedKey kKeys[] = {
    {"enter", Qt::Key_Return, Qt::NoModifier},
    {"escape", Qt::Key_Escape, Qt::NoModifier},
    {"delete", Qt::Key_Delete, Qt::NoModifier},
    {"up", Qt::Key_Up, Qt::NoModifier},
    {"down", Qt::Key_Down, Qt::NoModifier},
    {"shift+up", Qt::Key_Up, Qt::ShiftModifier},
    {"shift+down", Qt::Key_Down, Qt::ShiftModifier},
    {"home", Qt::Key_Home, Qt::NoModifier},
    {"end", Qt::Key_End, Qt::NoModifier},
    {"ctrl+up", Qt::Key_Up, Qt::ControlModifier},
    {"ctrl+down", Qt::Key_Down, Qt::ControlModifier},
    {"f1", Qt::Key_F1, Qt::NoModifier},
    {"ctrl+o", Qt::Key_O, Qt::ControlModifier},
};
// Repeats the words of kKeys by hand for the message on an unknown key. A key added to the table
// has to be added here too, and in the help text of the key command.
constexpr const char* kKeyWords =
    "enter, escape, delete, up, down, shift+up, shift+down, home, end, ctrl+up, ctrl+down, f1 or ctrl+o";

// Ctrl+O opens Add's file dialog, which is cancelled: a script adds files with add.
Problem Key(ScenarioContext& ctx, const Args& args)
{
    const auto named =
        std::find_if(std::begin(kKeys), std::end(kKeys), [&](const NamedKey& k) { return args[0] == k.word; });
    if (named == std::end(kKeys))
        return Mismatch(kKeyWords, QuoteArgument(args[0]));
    // The key goes to whatever holds the focus, so its effect depends on earlier commands such as
    // focus, type or click-row.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        return Mismatch("a widget with the keyboard focus", "none");
    const bool opensAdd = args[0] == "ctrl+o";
    // As in PressAdd, the answer has to be ready before the key is pressed. Other keys leave no
    // answer, so the check after the press is for ctrl+o alone.
    if (opensAdd)
        ctx.modals.ExpectFileDialog(FileDialogChoice{true, {}, {}});
    PressKey(target, named->key, named->modifiers);
    if (opensAdd && ctx.modals.DropUnusedFileChoice())
        return Mismatch("a file dialog after ctrl+o", "none");
    return std::nullopt;
}

// With OtherFocusReason the format box keeps its caret and selection, whereas focus that arrives
// by Tab makes a QLineEdit select all its text.
Problem Focus(ScenarioContext& ctx, const Args& args)
{
    if (args[0] == "list")
        FileList(ctx.dlg)->setFocus(Qt::OtherFocusReason);
    else if (args[0] == "format")
        FormatBox(ctx.dlg)->setFocus(Qt::OtherFocusReason);
    else
        return Mismatch("list or format", QuoteArgument(args[0]));
    return std::nullopt;
}

// Every entry here sets the flag before the handler to true, where the disk, fault and list tables
// set it to false. The counts matter as well: handlers that read args[0] directly need a least
// count of 1.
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

std::span<const CommandEntry> PersonCommands()
{
    return kPersonCommands;
}
