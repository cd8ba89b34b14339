#include "CaseGenerator.h"
#include "FaultInjection.h"
#include <QString>
#include <algorithm>
#include <span>
#include <cerrno>
#include <map>
#include <set>

namespace {

ScriptCommand Command(std::string name, std::vector<std::string> args = {})
{
    return ScriptCommand{0, std::move(name), std::move(args)};
}

// Pieces of names: blanks, dots, no extension, leading dots, letters that differ only in
// case, UTF-8, bytes that are not UTF-8, and text that looks like a token.
const std::vector<std::string> kBases = {"a",       "A",    "photo", "Photo", "PHOTO",    "x y",     " lead",
                                         "trail ",  "",     "caf\xc3\xa9",     "Caf\xc3\x89", "\xff\xfe", "bad\x80",
                                         "a.b",     "..",   "%s",    "%counter1", "IMG_001", "-",     "\xe2\x82\xac"};
const std::vector<std::string> kExts = {"", "txt", "TXT", "jpg", "gz", "tar.gz", "\xff"};
const std::vector<std::string> kFolders = {"d", "D", "sub", "Sub", "x y", ".hid", "caf\xc3\xa9", "\xfe", "a.b", "n"};

std::string FileName(Rng& rng)
{
    for (;;) {
        std::string name = rng.Pick(kBases);
        const std::string ext = rng.Pick(kExts);
        if (!ext.empty())
            name += "." + ext;
        else if (rng.Chance(0.2))
            name += "."; // a trailing dot: another file than the name without it
        if (!name.empty() && name != "." && name != "..")
            return name;
    }
}

// A name not yet used in the folder.
std::string FreshName(Rng& rng, std::set<std::string>& used, bool folder)
{
    for (int attempt = 0;; ++attempt) {
        std::string name = folder ? rng.Pick(kFolders) : FileName(rng);
        if (attempt > 20)
            name += std::to_string(attempt);
        if (used.insert(name).second)
            return name;
    }
}

std::size_t Depth(const std::string& folder)
{
    return static_cast<std::size_t>(std::count(folder.begin(), folder.end(), '/'));
}

std::vector<std::string> Components(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos)
            return parts;
        start = slash + 1;
    }
}

// The relative path from a link's folder to its target folder.
std::string RelativeTarget(const std::string& from, const std::string& to)
{
    const std::vector<std::string> a = Components(from);
    const std::vector<std::string> b = Components(to);
    std::size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common])
        ++common;
    std::string rel;
    for (std::size_t i = common; i < a.size(); ++i)
        rel += "../";
    for (std::size_t i = common; i < b.size(); ++i)
        rel += b[i] + "/";
    return rel.empty() ? "." : rel.substr(0, rel.size() - 1);
}

struct Tree {
    std::vector<std::string> folders; // "t/...", depth = number of folders below t
    std::map<std::string, std::set<std::string>> used;
};

void MakeFolders(Rng& rng, Tree& tree, std::vector<ScriptCommand>& out)
{
    std::vector<std::string> level = {kTree};
    for (int depth = 1; depth <= 4; ++depth) {
        std::vector<std::string> next;
        for (const std::string& parent : level) {
            const int children = depth == 4 ? rng.Int(0, 1) : rng.Int(1, 2);
            for (int i = 0; i < children; ++i)
                next.push_back(parent + "/" + FreshName(rng, tree.used[parent], true));
        }
        tree.folders.insert(tree.folders.end(), next.begin(), next.end());
        level = next;
    }
    for (const std::string& folder : tree.folders)
        out.push_back(Command("mkdir", {folder}));
}

std::vector<std::string> FoldersAtLeast(const Tree& tree, std::size_t depth)
{
    std::vector<std::string> deep;
    for (const std::string& folder : tree.folders) {
        if (Depth(folder) >= depth)
            deep.push_back(folder);
    }
    return deep;
}

// Counter specs at the edges: none, no start, no width, zero width, the largest start
// (which wraps past the top), widths past what a name can hold, a second dot.
const std::vector<std::string> kCounterSpecs = {"",      "1",   "0.0", ".",    "5.",  ".3",     "007",
                                                "1.2.3", "1.600", "9223372036854775807", "9223372036854775806.2"};
const std::vector<std::string> kAnswers = {"", "x", "%s", "a%s", "/", "..", "../", "sub/", "Ã©", "A B", "%", ".", "d"};
const std::string kLetters = "abABxs c.-%1";

std::string Literal(Rng& rng)
{
    std::string text;
    for (int i = rng.Int(1, 4); i > 0; --i) {
        if (rng.Chance(0.1))
            text += "Ã©";
        else
            text += kLetters[static_cast<std::size_t>(rng.Int(0, static_cast<int>(kLetters.size()) - 1))];
    }
    return text;
}

// A base name of the set-up's files, which a format can only type in UTF-8.
std::string UsedBase(Rng& rng)
{
    for (;;) {
        const std::string& base = rng.Pick(kBases);
        if (QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())).toUtf8().toStdString() == base)
            return base;
    }
}

// A format from the grammar: counters, "%s", "/", "..", literal text; possibly empty.
std::string FormatText(Rng& rng, int dotsLeft)
{
    for (;;) {
        std::string format;
        for (int i = rng.Int(0, 4); i > 0; --i) {
            switch (rng.Int(0, 6)) {
            case 0: format += "%counter" + rng.Pick(kCounterSpecs); break;
            case 1: format += "%s"; break;
            case 2: format += "/"; break;
            case 3: format += ".."; break;
            case 4: format += UsedBase(rng); break; // names that are taken already
            default: format += Literal(rng); break;
            }
        }
        if (DotsIn(format) <= dotsLeft)
            return format;
    }
}

void QueueAnswers(Rng& rng, int dotsLeft, Step& step)
{
    for (int i = rng.Int(0, 5); i > 0; --i) {
        if (rng.Chance(0.15)) {
            step.commands.push_back(Command("answer-cancel"));
            continue;
        }
        std::string answer = rng.Chance(0.7) ? rng.Pick(kAnswers) : Literal(rng);
        if (DotsIn(answer) > dotsLeft)
            answer = "x";
        dotsLeft -= DotsIn(answer);
        step.commands.push_back(Command("answer", {answer}));
    }
}

void QueueReplies(Rng& rng, Step& step)
{
    static const std::vector<std::string> kReplies = {"yes", "no", "cancel"};
    for (int i = rng.Int(0, 3); i > 0; --i)
        step.commands.push_back(Command("reply", {rng.Pick(kReplies)}));
}

// An error a real file system could give there. A failed look at a path never says the
// path is missing: that would be a file system lying about a file that is there.
void QueueFault(Rng& rng, const std::vector<FsCall>& calls, Step& step)
{
    const std::span<const int> errors = NamedErrnos();
    int err = errors[static_cast<std::size_t>(rng.Int(0, static_cast<int>(errors.size()) - 1))];
    if (calls.empty()) {
        step.commands.push_back(Command("fail-rename", {ErrnoName(err)}));
        return;
    }
    const FsCall call = rng.Pick(calls);
    if ((call == FsCall::Lstat || call == FsCall::Stat) && (err == ENOENT || err == ENOTDIR))
        err = EIO;
    step.commands.push_back(Command("fail-call", {FsCallName(call), ErrnoName(err), std::to_string(rng.Int(0, 2))}));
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

void PassStep(Rng& rng, const LiveState& now, const char* button, Step& step)
{
    if (std::string(button) == "rename")
        QueueAnswers(rng, kDotBudget - DotsIn(now.format), step);
    QueueReplies(rng, step);
    if (rng.Chance(0.6)) {
        static const std::vector<FsCall> kRenameCalls = {FsCall::Renameat2, FsCall::Rename, FsCall::Link,
                                                         FsCall::Unlink,    FsCall::Lstat,  FsCall::Opendir,
                                                         FsCall::Readdir};
        QueueFault(rng, rng.Chance(0.2) ? std::vector<FsCall>{} : kRenameCalls, step);
    }
    step.commands.push_back(Command("click", {button}));
}

void RowStep(Rng& rng, const LiveState& now, const char* button, Step& step)
{
    step.commands.push_back(Command("select", SomeRows(rng, now.rows)));
    step.commands.push_back(Command("click", {button}));
    step.refreshesPreview = std::string(button) != "clear";
}

} // namespace

Step MakeStep(Rng& rng, const LiveState& now)
{
    Step step;
    for (;;) {
        // An empty list makes most steps idle: fill it first, most of the time.
        const int roll = now.rows == 0 && rng.Chance(0.7) ? 0 : rng.Int(0, 99);
        if (roll < 20 && !now.droppable.empty()) {
            if (rng.Chance(0.2))
                QueueFault(rng, {FsCall::Opendir, FsCall::Readdir, FsCall::Stat, FsCall::Lstat}, step);
            step.commands.push_back(Command("drop", SomeOf(rng, now.droppable, 3)));
            step.addsFiles = step.refreshesPreview = true;
        } else if (roll < 25 && !now.addable.empty()) {
            step.commands.push_back(Command("add", SomeOf(rng, now.addable, 2)));
            step.addsFiles = step.refreshesPreview = true;
        } else if (roll < 40) {
            // Only a change of the text runs the preview.
            const std::string format = FormatText(rng, kDotBudget);
            step.commands.push_back(Command("format", {format}));
            step.refreshesPreview = format != now.format;
        } else if (roll < 47) {
            const std::string text = FormatText(rng, kDotBudget - DotsIn(now.format));
            if (!text.empty()) {
                step.commands.push_back(Command("type", {text}));
                step.refreshesPreview = true;
            }
        } else if (roll < 53 && now.rows > 0) {
            RowStep(rng, now, "moveup", step);
        } else if (roll < 59 && now.rows > 0) {
            RowStep(rng, now, "movedown", step);
        } else if (roll < 64 && now.rows > 0) {
            RowStep(rng, now, "remove", step);
        } else if (roll < 66) {
            step.commands.push_back(Command("click", {"clear"}));
        } else if (roll < 90) {
            PassStep(rng, now, "rename", step);
        } else {
            PassStep(rng, now, "restore", step);
        }
        if (!step.commands.empty())
            return step;
    }
}

int DotsIn(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '.'));
}

std::vector<ScriptCommand> MakeSetUp(Rng& rng)
{
    std::vector<ScriptCommand> out;
    out.push_back(Command("file-system", {FsKindName(static_cast<FsKind>(rng.Int(0, 2)))}));
    Tree tree;
    MakeFolders(rng, tree, out);
    const std::vector<std::string> deep = FoldersAtLeast(tree, 3);
    std::vector<std::string> files;
    const int count = rng.Int(3, 9);
    for (int i = 0; i < count; ++i) {
        const std::string& folder = rng.Pick(deep);
        files.push_back(folder + "/" + FreshName(rng, tree.used[folder], false));
        out.push_back(Command("write", {files.back(), "c" + std::to_string(i)}));
    }
    for (int i = rng.Int(0, 2); i > 0; --i) {
        const std::string& folder = rng.Pick(deep);
        out.push_back(Command("hardlink", {rng.Pick(files), folder + "/" + FreshName(rng, tree.used[folder], false)}));
    }
    // Links to folders two or more deep, so a path through a link is as deep as a real one.
    const std::vector<std::string> targets = FoldersAtLeast(tree, 2);
    for (int i = rng.Int(0, 2); i > 0; --i) {
        const std::string& folder = rng.Pick(targets);
        const std::string link = folder + "/L" + std::to_string(i);
        out.push_back(Command("symlink", {RelativeTarget(folder, rng.Pick(targets)), link}));
    }
    out.push_back(Command("write", {std::string(kWitness) + "/keep.txt", "w0"}));
    out.push_back(Command("write", {std::string(kWitness) + "/deep/er/c0", "w1"}));
    return out;
}
