#include "CaseGenerator.h"
#include "FaultInjection.h"
#include "Grammar.h"
#include "Spelling.h"
#include "TreeLinks.h"
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <span>

namespace {

void QueueAnswers(Rng& rng, int dotsLeft, Step& step)
{
    for (int i = rng.Int(0, 5); i > 0; --i) {
        if (rng.Chance(0.15)) {
            step.commands.push_back(MakeCommand("answer-cancel"));
            continue;
        }
        const std::string text = AnswerText(rng);
        const std::string answer = DotsIn(text) <= dotsLeft ? text : std::string(1, 'x');
        dotsLeft -= DotsIn(answer);
        step.commands.push_back(MakeCommand("answer", {answer}));
    }
}

void QueueReplies(Rng& rng, Step& step)
{
    static const std::vector<std::string> kReplies = {"yes", "no", "cancel"};
    for (int i = rng.Int(0, 3); i > 0; --i)
        step.commands.push_back(MakeCommand("reply", {rng.Pick(kReplies)}));
}

// An error a real file system could give there. A failed look at a path never says the
// path is missing: that would be a file system lying about a file that is there.
void QueueFault(Rng& rng, const std::vector<FsCall>& calls, Step& step)
{
    const std::span<const int> errors = NamedErrnos();
    int err = errors[static_cast<std::size_t>(rng.Int(0, static_cast<int>(errors.size()) - 1))];
    if (calls.empty()) {
        step.commands.push_back(MakeCommand("fail-rename", {ErrnoName(err)}));
        return;
    }
    const FsCall call = rng.Pick(calls);
    if ((call == FsCall::Lstat || call == FsCall::Stat) && (err == ENOENT || err == ENOTDIR))
        err = EIO;
    step.commands.push_back(
        MakeCommand("fail-call", {FsCallName(call), ErrnoName(err), std::to_string(rng.Int(0, 2))}));
}

std::vector<std::string> SomeOf(Rng& rng, const std::vector<std::string>& items, int most)
{
    std::vector<std::string> chosen;
    for (int i = rng.Int(1, most); i > 0; --i)
        chosen.push_back(rng.Pick(items));
    return chosen;
}

std::vector<std::string> SomeRows(Rng& rng, int rows)
{
    std::vector<std::string> chosen;
    for (int r = 0; r < rows; ++r) {
        if (rng.Chance(0.35))
            chosen.push_back(std::to_string(r));
    }
    return chosen;
}

// A stop after some rows, before the last: each row before it opens at most one failure
// box, and "no" to each keeps the pass going until the stop.
void QueueStop(Rng& rng, int rows, Step& step)
{
    step.stopAfter = rng.Int(1, rows - 1);
    step.commands.push_back(MakeCommand("stop-after", {std::to_string(*step.stopAfter)}));
    for (int i = *step.stopAfter; i > 0; --i)
        step.commands.push_back(MakeCommand("reply", {"no"}));
}

void PassStep(Rng& rng, const LiveState& now, const char* button, Step& step)
{
    if (std::string(button) == "rename")
        QueueAnswers(rng, kDotBudget - DotsIn(now.format), step);
    const bool runs = std::string(button) == "restore" || now.renameEnabled;
    if (runs && now.rows >= 2 && rng.Chance(0.15))
        QueueStop(rng, now.rows, step);
    else
        QueueReplies(rng, step);
    if (rng.Chance(0.6)) {
        static const std::vector<FsCall> kRenameCalls = {FsCall::Renameat2, FsCall::Rename, FsCall::Link,
                                                         FsCall::Unlink,    FsCall::Lstat,  FsCall::Opendir,
                                                         FsCall::Readdir};
        QueueFault(rng, rng.Chance(0.2) ? std::vector<FsCall>{} : kRenameCalls, step);
    }
    step.commands.push_back(MakeCommand("click", {button}));
}

// Some paths, some of them dropped before (a folder again after a rename), some spelt
// another way than they were listed.
void DropStep(Rng& rng, const LiveState& now, Step& step)
{
    const int roll = rng.Int(0, 99);
    if (roll < 20)
        QueueFault(rng, {FsCall::Opendir, FsCall::Readdir, FsCall::Stat, FsCall::Lstat}, step);
    const bool again = !now.droppedBefore.empty() && rng.Chance(0.3);
    step.dropped = SomeOf(rng, again ? now.droppedBefore : now.droppable, 3);
    // Without a fault, the walk of the first path finds all its files, so a stop before
    // the last of them surely comes; entering a folder is a step too, so a stop after
    // none comes even in an empty one.
    if (roll >= 85) {
        const auto found = now.items.find(step.dropped.front());
        step.stopAfter = rng.Int(0, found == now.items.end() ? 0 : std::max(found->second - 1, 0));
        step.commands.push_back(MakeCommand("stop-after", {std::to_string(*step.stopAfter)}));
    }
    std::vector<std::string> spelt;
    for (const std::string& path : step.dropped) {
        if (now.caseless)
            spelt.push_back(rng.Chance(0.7) ? InOtherCase(rng, path) : path);
        else
            spelt.push_back(rng.Chance(0.3) ? Respell(rng, path, now.folderLinks) : path);
    }
    step.commands.push_back(MakeCommand("drop", spelt));
    // A stopped drop leaves even the Format column as it was.
    step.addsFiles = step.refreshesPreview = !step.stopAfter;
}

void RowStep(Rng& rng, const LiveState& now, const char* button, Step& step)
{
    step.commands.push_back(MakeCommand("select", SomeRows(rng, now.rows)));
    step.commands.push_back(MakeCommand("click", {button}));
    step.refreshesPreview = std::string(button) != "clear";
}

void RepointStep(Rng& rng, const LiveState& now, Step& step)
{
    std::vector<std::pair<std::string, std::string>> dropped;
    std::copy_if(now.repointable.begin(), now.repointable.end(), std::back_inserter(dropped), [&](const auto& link) {
        return std::find(now.droppedBefore.begin(), now.droppedBefore.end(), link.first) != now.droppedBefore.end();
    });
    const auto [link, target] = rng.Pick(!dropped.empty() && rng.Chance(0.6) ? dropped : now.repointable);
    std::vector<std::string> elsewhere = {std::string(kWitness) + "/deep"};
    std::copy_if(now.movable.begin(), now.movable.end(), std::back_inserter(elsewhere),
                 [&](const std::string& folder) { return folder != target; });
    const std::string folder = link.substr(0, link.rfind('/'));
    step.commands.push_back(MakeCommand("remove-file", {link}));
    step.commands.push_back(MakeCommand("symlink", {RelativeTarget(folder, rng.Pick(elsewhere)), link}));
    step.behindTheBack = true;
}

} // namespace

Step MakeStep(Rng& rng, const LiveState& now)
{
    Step step;
    // Another program renames a folder whose files may be listed: their rows must then
    // fail as not found, and touch nothing that takes the folder's place.
    if (now.rows > 0 && !now.movable.empty() && rng.Chance(0.04)) {
        const std::string folder = rng.Pick(now.movable);
        step.commands.push_back(MakeCommand("move", {folder, folder + "~" + std::to_string(rng.Int(1, 999999))}));
        step.behindTheBack = true;
        return step;
    }
    // Another program points a link to a folder, one a drop may have come through, to
    // another folder: rows listed through it still name their files where they lie, and
    // what the link leads to now is no row's. Its new folder is two or more below t, so a
    // drop through it stays as deep as a real one, or in the witness, which no drop reaches.
    if (now.rows > 0 && !now.repointable.empty() && rng.Chance(0.04)) {
        RepointStep(rng, now, step);
        return step;
    }
    for (;;) {
        // An empty list makes most steps idle: fill it first, most of the time.
        const int roll = now.rows == 0 && rng.Chance(0.7) ? 0 : rng.Int(0, 99);
        if (roll < 20 && !now.droppable.empty()) {
            DropStep(rng, now, step);
        } else if (roll < 25 && !now.addable.empty()) {
            std::vector<std::string> chosen = SomeOf(rng, now.addable, 2);
            if (now.caseless && rng.Chance(0.5))
                std::transform(chosen.begin(), chosen.end(), chosen.begin(),
                               [&](const std::string& path) { return InOtherCase(rng, path); });
            step.commands.push_back(MakeCommand("add", chosen));
            step.addsFiles = step.refreshesPreview = true;
        } else if (roll < 40) {
            // Only a change of the text runs the preview.
            std::string format = FormatText(rng, kDotBudget);
            // A NUL that came with pasted text.
            if (rng.Chance(0.03))
                format.insert(static_cast<std::size_t>(rng.Int(0, static_cast<int>(format.size()))), 1, '\0');
            step.commands.push_back(MakeCommand("format", {format}));
            step.refreshesPreview = format != now.format;
        } else if (roll < 47) {
            const std::string text = FormatText(rng, kDotBudget - DotsIn(now.format));
            if (!text.empty()) {
                step.commands.push_back(MakeCommand("type", {text}));
                step.refreshesPreview = true;
            }
        } else if (roll < 53 && now.rows > 0) {
            RowStep(rng, now, "moveup", step);
        } else if (roll < 59 && now.rows > 0) {
            RowStep(rng, now, "movedown", step);
        } else if (roll < 64 && now.rows > 0) {
            RowStep(rng, now, "remove", step);
        } else if (roll < 66) {
            step.commands.push_back(MakeCommand("click", {"clear"}));
        } else if (roll < 90) {
            PassStep(rng, now, "rename", step);
        } else {
            PassStep(rng, now, "restore", step);
        }
        if (!step.commands.empty())
            return step;
    }
}
