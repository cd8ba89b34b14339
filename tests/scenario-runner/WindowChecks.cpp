/*
 * Implements the script commands that check the main dialog's state and the boxes it has opened. A
 * check returns nothing when it holds, and otherwise a Mismatch of what was expected and what was
 * found. Status, button, focus and window checks read the live widgets. Message and prompt checks
 * instead take the oldest record from a queue, so a script has to check boxes of one kind in the
 * order they opened. The table at the end ties each command word to its function.
 */
#include "Commands.h"
#include "ModalAnswerer.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <cstdlib>

namespace {

Problem ExpectStatus(ScenarioContext& ctx, const Args& args)
{
    const QString found = StatusLine(ctx.dlg)->text();
    if (found.toUtf8().toStdString() != args[0])
        return Mismatch("status " + QuoteArgument(args[0]), Quoted(found));
    return std::nullopt;
}

Problem ExpectRename(ScenarioContext& ctx, const Args& args)
{
    // The word is checked first because the comparison below treats whatever is not "enabled" as
    // "disabled"; a misspelt word would otherwise pass on a disabled button.
    if (args[0] != "enabled" && args[0] != "disabled")
        return Mismatch("enabled or disabled", QuoteArgument(args[0]));
    const bool enabled = DialogButton(ctx.dlg, IDC_RENAME)->isEnabled();
    if (enabled != (args[0] == "enabled"))
        return Mismatch("Rename " + args[0], enabled ? "it enabled" : "it disabled");
    return std::nullopt;
}

Problem ExpectFocus(ScenarioContext& ctx, const Args& args)
{
    QWidget* expected = nullptr;
    if (args[0] == "list")
        expected = FileList(ctx.dlg);
    else if (args[0] == "format")
        expected = FormatBox(ctx.dlg);
    else
        return Mismatch("list or format", QuoteArgument(args[0]));
    // This is null when no widget has the focus; the check then fails and DescribeWidget words it
    // as "no widget".
    QWidget* found = QApplication::focusWidget();
    if (found != expected)
        return Mismatch("the focus on " + DescribeWidget(expected), "it on " + DescribeWidget(found));
    return std::nullopt;
}

// What the list showed as a prompt or message opened.
Problem ExpectRowInHand(const std::string& word, const std::string& found)
{
    int row = 0;
    if (Problem p = ParseIndex(word, row))
        return p;
    // Compares whole phrases, not just numbers: the right row recorded as "current row 3, out of
    // view" fails too. The wording built for the expected row must therefore stay the same as what
    // the recording side writes.
    if (found != RowInHand(row))
        return Mismatch("as it opened, " + RowInHand(row), found);
    return std::nullopt;
}

// The program's display name, as its window's caption says it.
const QString kDisplayName = QStringLiteral("Quillfold");

Problem ExpectMessage(ScenarioContext& ctx, const Args& args)
{
    // Both words are checked before the queue is touched, so a misspelt one leaves the oldest
    // record in place. Boxes with other icons or buttons can be recorded, but no spelling of this
    // command matches them.
    if (args[0] != "error" && args[0] != "information")
        return Mismatch("error or information", QuoteArgument(args[0]));
    if (args[1] != "ok" && args[1] != "yesnocancel")
        return Mismatch("ok or yesnocancel", QuoteArgument(args[1]));
    const std::string expected = "a message box " + args[0] + " " + args[1] + " " + QuoteArgument(args[2])
        + " captioned " + Quoted(kDisplayName);
    auto& shown = ctx.modals.UncheckedMessages();
    if (shown.empty())
        return Mismatch(expected, "none shown");
    // Copied before the pop because the reference would dangle afterwards. The record is used up
    // even when the comparison fails, so each check consumes one box.
    const ShownMessage box = shown.front();
    shown.pop_front();
    if (box.icon != args[0] || box.buttons != args[1] || box.text != FromBytes(args[2]) || box.caption != kDisplayName)
        return Mismatch(expected,
                        box.icon + " " + box.buttons + " " + Quoted(box.text) + " captioned " + Quoted(box.caption));
    // The row is optional and looked at last, so a wrong icon or text is reported before a wrong
    // row.
    if (args.size() > 3)
        return ExpectRowInHand(args[3], box.rowInHand);
    return std::nullopt;
}

Problem ExpectPrompt(ScenarioContext& ctx, const Args& args)
{
    const QString caption = QStringLiteral("Enter String");
    const QString label = QStringLiteral("String:");
    const std::string expected =
        "a prompt " + QuoteArgument(args[0]) + " captioned " + Quoted(caption) + " labelled " + Quoted(label);
    auto& shown = ctx.modals.UncheckedPrompts();
    if (shown.empty())
        return Mismatch(expected, "none shown");
    // As with messages, the record is copied out and removed before it is compared, so a failed
    // check uses it up as well.
    const ShownPrompt prompt = shown.front();
    shown.pop_front();
    if (prompt.prompt != FromBytes(args[0]) || prompt.caption != caption || prompt.label != label)
        return Mismatch(expected,
                        Quoted(prompt.prompt) + " captioned " + Quoted(prompt.caption) + " labelled "
                            + Quoted(prompt.label));
    if (args.size() > 1)
        return ExpectRowInHand(args[1], prompt.rowInHand);
    return std::nullopt;
}

// The whole window, frame included, lies in its screen's available area, centred there.
Problem ExpectWindowFits(ScenarioContext& ctx, const Args&)
{
    const QRect available = WindowOf(ctx.dlg).screen()->availableGeometry();
    const QRect frame = WindowOf(ctx.dlg).frameGeometry();
    const auto text = [](const QRect& r) {
        return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ","
            + std::to_string(r.y());
    };
    // QRect::center rounds to whole pixels, so one pixel off is allowed each way. In an area 800
    // wide starting at 0 the centre is 399; a frame 401 wide at x 200 has centre 400 and passes,
    // while at x 202 it has 402 and fails. A frame that fills the area exactly also counts as
    // contained.
    const QPoint offCentre = frame.center() - available.center();
    if (!available.contains(frame) || std::abs(offCentre.x()) > 1 || std::abs(offCentre.y()) > 1)
        return Mismatch("the window centred within the available area " + text(available), text(frame));
    return std::nullopt;
}

Problem ExpectClosed(ScenarioContext& ctx, const Args&)
{
    if (WindowOf(ctx.dlg).isVisible())
        return Mismatch("the main dialog ended", "it open");
    return std::nullopt;
}

// The two numbers match the arguments each function reads, and the functions index args without
// testing its size. ExpectMessage, with 3 and 4, reads args[0] to args[2] outright and args[3]
// only when present; change the numbers and the function together.
const CommandEntry kWindowChecks[] = {
    {"expect-status", "TEXT", "the status line reads TEXT (\"\" for empty)", 1, 1, false, ExpectStatus},
    {"expect-rename", "enabled|disabled", "the Rename button's state", 1, 1, false, ExpectRename},
    {"expect-focus", "list|format", "the keyboard focus is there", 1, 1, false, ExpectFocus},
    {"expect-message", "ICON BUTTONS TEXT [ROW]",
     "the oldest message box not yet checked had this icon (error, information), these buttons (ok, yesnocancel) "
     "and exactly this text, captioned \"Quillfold\"; with ROW, the list's current row was ROW, in view, as it "
     "opened",
     3, 4, false, ExpectMessage},
    {"expect-prompt", "TEXT [ROW]",
     "the oldest string prompt not yet checked had exactly this prompt text, the caption \"Enter String\" and the "
     "label \"String:\"; with ROW, the list's current row was ROW, in view, as it opened",
     1, 2, false, ExpectPrompt},
    {"expect-closed", "", "the main dialog has ended", 0, 0, false, ExpectClosed},
    {"expect-window-fits", "", "the main window, frame included, lies centred within its screen's available area", 0, 0,
     false, ExpectWindowFits},
};

} // namespace

std::span<const CommandEntry> WindowChecks()
{
    // The span points into an array with static storage, so it stays valid for the whole run.
    return kWindowChecks;
}
