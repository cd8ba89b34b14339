#pragma once
#include "Rng.h"
#include "ScriptParser.h"
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The property sandbox is "t" below the runner's sandbox; "w" beside it is the witness
// that no rename may touch.
constexpr const char* kTree = "t";
constexpr const char* kWitness = "w";

// What a step may be chosen from: the screen and the disk as the last step left them.
struct LiveState {
    int rows = 0;
    std::string format;
    bool renameEnabled = false;         // a click on a disabled button does nothing
    std::vector<std::string> droppable; // folders, links and files, relative to the sandbox
    std::vector<std::string> addable;   // files the file dialog can confirm
    // Links of the tree to its folders, each with the folder it leads to: what is below
    // the folder can be spelt through the link too.
    std::vector<std::pair<std::string, std::string>> folderLinks;
    std::vector<std::string> droppedBefore; // what earlier steps dropped and can be dropped again
    std::vector<std::string> movable;       // folders another program may rename, two or more below t
    // Links of the tree that lead to a folder, below t or in the witness, that no row names,
    // with where they lead: another program may point one elsewhere.
    std::vector<std::pair<std::string, std::string>> repointable;
    std::map<std::string, int> items; // how many files a walk of each droppable path finds
    bool caseless = false;            // t is a disk that ignores letter case
};

// What a person does in one go, with the answers, replies and faults queued before it.
struct Step {
    std::vector<ScriptCommand> commands; // the action is the last one
    bool refreshesPreview = false;       // the Format column must show the records' new names after it
    bool addsFiles = false;
    bool behindTheBack = false;       // another program changed the tree: what is below t starts afresh
    std::vector<std::string> dropped; // what a drop meant, however its paths were spelt
    // Stop is pressed once the walk or pass has handled this many items; the step
    // surely gets that far.
    std::optional<int> stopAfter;
};

inline ScriptCommand MakeCommand(std::string name, std::vector<std::string> args = {})
{
    return ScriptCommand{0, std::move(name), std::move(args)};
}

// The file system's kind, then a tree of files with distinct contents at least three
// folders deep below "t", with hard links, names that end in a dot, links to folders, to
// files, to the witness and to nowhere, and the witness folder.
std::vector<ScriptCommand> MakeSetUp(Rng& rng);

Step MakeStep(Rng& rng, const LiveState& now);

// At most five dots in the format and the answers of one rename: a name with five carries
// at most two ".." components, which keeps every rename below "t" when files lie two or
// more folders below it.
constexpr int kDotBudget = 5;
