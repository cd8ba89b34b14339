#include "AnswerQueue.h"
#include "Commands.h"
#include "ScreenDriver.h"
#include "dialog/resource.h"
#include <cstdlib>

namespace {

Problem ExpectStatus(ScenarioContext& ctx, const Args& args)
{
    const std::string found = ctx.screen.StatusText();
    if (found != args[0])
        return Mismatch("status " + QuoteArgument(args[0]), QuoteArgument(found));
    return std::nullopt;
}

Problem ExpectRename(ScenarioContext& ctx, const Args& args)
{
    if (args[0] != "enabled" && args[0] != "disabled")
        return Mismatch("enabled or disabled", QuoteArgument(args[0]));
    const bool enabled = ctx.screen.IsButtonEnabled(IDC_RENAME);
    if (enabled != (args[0] == "enabled"))
        return Mismatch("Rename " + args[0], enabled ? "it enabled" : "it disabled");
    return std::nullopt;
}

Problem ExpectFocus(ScenarioContext& ctx, const Args& args)
{
    const std::optional<ScreenControl> expected = ScreenControlNamed(args[0]);
    if (!expected)
        return Mismatch("list or format", QuoteArgument(args[0]));
    if (!ctx.screen.HasFocus(*expected))
        return Mismatch("the focus on " + ctx.screen.ControlName(*expected), "it on " + ctx.screen.FocusOwner());
    return std::nullopt;
}

// What the list showed as a prompt or message opened.
Problem ExpectRowInHand(const std::string& word, const std::string& found)
{
    int row = 0;
    if (Problem p = ParseIndex(word, row))
        return p;
    if (found != RowInHand(row))
        return Mismatch("as it opened, " + RowInHand(row), found);
    return std::nullopt;
}

// The program's display name, as its window's caption says it.
const std::string kDisplayName = "Quillfold";

Problem ExpectMessage(ScenarioContext& ctx, const Args& args)
{
    if (args[0] != "error" && args[0] != "information")
        return Mismatch("error or information", QuoteArgument(args[0]));
    if (args[1] != "ok" && args[1] != "yesnocancel")
        return Mismatch("ok or yesnocancel", QuoteArgument(args[1]));
    const std::string expected = "a message box " + args[0] + " " + args[1] + " " + QuoteArgument(args[2])
        + " captioned " + QuoteArgument(kDisplayName);
    auto& shown = ctx.modals.UncheckedMessages();
    if (shown.empty())
        return Mismatch(expected, "none shown");
    const ShownMessage box = shown.front();
    shown.pop_front();
    if (box.icon != args[0] || box.buttons != args[1] || box.text != args[2] || box.caption != kDisplayName)
        return Mismatch(expected,
                        box.icon + " " + box.buttons + " " + QuoteArgument(box.text) + " captioned "
                            + QuoteArgument(box.caption));
    if (args.size() > 3)
        return ExpectRowInHand(args[3], box.rowInHand);
    return std::nullopt;
}

Problem ExpectPrompt(ScenarioContext& ctx, const Args& args)
{
    const std::string caption = "Enter String";
    const std::string label = "String:";
    const std::string expected = "a prompt " + QuoteArgument(args[0]) + " captioned " + QuoteArgument(caption)
        + " labelled " + QuoteArgument(label);
    auto& shown = ctx.modals.UncheckedPrompts();
    if (shown.empty())
        return Mismatch(expected, "none shown");
    const ShownPrompt prompt = shown.front();
    shown.pop_front();
    if (prompt.prompt != args[0] || prompt.caption != caption || prompt.label != label)
        return Mismatch(expected,
                        QuoteArgument(prompt.prompt) + " captioned " + QuoteArgument(prompt.caption) + " labelled "
                            + QuoteArgument(prompt.label));
    if (args.size() > 1)
        return ExpectRowInHand(args[1], prompt.rowInHand);
    return std::nullopt;
}

// A rectangle's centre as the toolkits reckon it: the middle pixel, rounded down.
int Middle(int start, int length)
{
    return (2 * start + length - 1) / 2;
}

// The whole window, frame included, lies in its screen's available area, centred there.
Problem ExpectWindowFits(ScenarioContext& ctx, const Args&)
{
    const ScreenRect available = ctx.screen.AvailableArea();
    const ScreenRect frame = ctx.screen.WindowFrame();
    const auto text = [](const ScreenRect& r) {
        return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.x) + ","
            + std::to_string(r.y);
    };
    const bool inside = frame.x >= available.x && frame.y >= available.y
        && frame.x + frame.width <= available.x + available.width
        && frame.y + frame.height <= available.y + available.height;
    const int offCentreX = Middle(frame.x, frame.width) - Middle(available.x, available.width);
    const int offCentreY = Middle(frame.y, frame.height) - Middle(available.y, available.height);
    if (!inside || std::abs(offCentreX) > 1 || std::abs(offCentreY) > 1)
        return Mismatch("the window centred within the available area " + text(available), text(frame));
    return std::nullopt;
}

Problem ExpectClosed(ScenarioContext& ctx, const Args&)
{
    if (ctx.screen.IsOpen())
        return Mismatch("the main dialog ended", "it open");
    return std::nullopt;
}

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
    return kWindowChecks;
}
