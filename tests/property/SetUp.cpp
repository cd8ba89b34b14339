#include "CaseGenerator.h"
#include "FaultInjection.h"
#include "Grammar.h"
#include "Sandbox.h"
#include "TreeLinks.h"
#include "TreeSnapshot.h"
#include <algorithm>
#include <map>
#include <set>

namespace {

// A name FAT can hold: printable ASCII without its reserved characters, not ending in a
// dot or a space (FAT drops those).
bool FatCanHold(const std::string& name)
{
    static const std::string kReserved = "\"*/:<>?\\|";
    const bool printable = std::all_of(name.begin(), name.end(), [](char c) {
        return c >= ' ' && c <= '~' && kReserved.find(c) == std::string::npos;
    });
    return printable && !name.empty() && name.back() != '.' && name.back() != ' ';
}

// A name not yet used in the folder; on a disk that ignores letter case, not in any case,
// and one the disk can hold.
std::string FreshName(Rng& rng, std::set<std::string>& used, bool folder, bool caseless = false)
{
    for (int attempt = 0;; ++attempt) {
        std::string name = folder ? FolderName(rng) : FileName(rng);
        if (attempt > 20)
            name += std::to_string(attempt);
        if (caseless && !FatCanHold(name))
            continue;
        if (used.insert(caseless ? Lowered(name) : name).second)
            return name;
    }
}

std::size_t Depth(const std::string& folder)
{
    return static_cast<std::size_t>(std::count(folder.begin(), folder.end(), '/'));
}

struct Tree {
    bool caseless = false;            // on a FAT disk: names in another case are the same name
    std::vector<std::string> folders; // "t/...", depth = number of folders below t
    std::map<std::string, std::set<std::string>> used;
    std::vector<std::string> files;
    int contents = 0; // every file holds a text of its own: "c" and a number

    void Write(const std::string& path, std::vector<ScriptCommand>& out)
    {
        files.push_back(path);
        out.push_back(MakeCommand("write", {path, "c" + std::to_string(contents++)}));
    }
};

void MakeFolders(Rng& rng, Tree& tree, std::vector<ScriptCommand>& out)
{
    std::vector<std::string> level = {kTree};
    for (int depth = 1; depth <= 4; ++depth) {
        std::vector<std::string> next;
        for (const std::string& parent : level) {
            const int children = depth == 4 ? rng.Int(0, 1) : rng.Int(1, 2);
            for (int i = 0; i < children; ++i)
                next.push_back(parent + "/" + FreshName(rng, tree.used[parent], true, tree.caseless));
        }
        tree.folders.insert(tree.folders.end(), next.begin(), next.end());
        level = next;
    }
    for (const std::string& folder : tree.folders)
        out.push_back(MakeCommand("mkdir", {folder}));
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

// Names that only a trailing dot tells apart ("x." beside "x", "README." beside
// "README"), and names of dots only: each is a file of its own, listed and renamed as
// itself.
void MakeDotted(Rng& rng, const std::vector<std::string>& deep, Tree& tree, std::vector<ScriptCommand>& out)
{
    static const std::vector<std::string> kBare = {"x", "README", "data", "a\\b", "IMG_7"};
    for (int i = rng.Int(0, 2); i > 0; --i) {
        const std::string& folder = rng.Pick(deep);
        const std::string& bare = rng.Pick(kBare);
        std::set<std::string>& used = tree.used[folder];
        if (used.count(bare) != 0 || used.count(bare + ".") != 0)
            continue;
        used.insert({bare, bare + "."});
        tree.Write(folder + "/" + bare, out);
        tree.Write(folder + "/" + bare + ".", out);
    }
    static const std::vector<std::string> kDots = {"...", "....", "....."};
    if (rng.Chance(0.4)) {
        const std::string& folder = rng.Pick(deep);
        const std::string& dots = rng.Pick(kDots);
        if (tree.used[folder].insert(dots).second)
            tree.Write(folder + "/" + dots, out);
    }
}

// Files named by number in one folder ("IMG_1.jpg", "IMG_2.jpg", ...), which the
// renumbering formats of the grammar rename into one another's names: up, down, and in
// rings once rows are moved.
void MakeNumbered(Rng& rng, const std::vector<std::string>& deep, Tree& tree, std::vector<ScriptCommand>& out)
{
    if (!rng.Chance(0.6))
        return;
    const std::string& folder = rng.Pick(deep);
    const std::string ext = rng.Chance(0.7) ? ".jpg" : "";
    // On a FAT disk "img_2.jpg" is the name the formats' "IMG_2.jpg" means.
    const std::string base = tree.caseless && rng.Chance(0.5) ? Lowered(kNumberedBase) : kNumberedBase;
    for (int n = 1, last = rng.Int(2, 5); n <= last; ++n) {
        const std::string name = base + std::to_string(n) + ext;
        if (tree.used[folder].insert(tree.caseless ? Lowered(name) : name).second)
            tree.Write(folder + "/" + name, out);
    }
}

// Links that a walk lists as files of their own and never follows: to folders of the
// tree two or more deep (so a path through one is as deep as a real one), to files of
// the tree, to the witness (a walk that followed one would list files no case may
// touch), and to nowhere.
void MakeLinks(Rng& rng, Tree& tree, std::vector<ScriptCommand>& out)
{
    const std::vector<std::string> targets = FoldersAtLeast(tree, 2);
    const std::vector<std::string> witness = {std::string(kWitness) + "/keep.txt", std::string(kWitness) + "/deep"};
    for (int i = rng.Int(0, 4); i > 0; --i) {
        const std::string& folder = rng.Pick(targets);
        const std::string link = folder + "/" + FreshName(rng, tree.used[folder], false);
        std::string target;
        switch (rng.Int(0, 5)) {
        case 0:
        case 1:
        case 2:
            target = RelativeTarget(folder, rng.Pick(targets));
            break;
        case 3:
            target = RelativeTarget(folder, rng.Pick(tree.files));
            break;
        case 4:
            target = RelativeTarget(folder, rng.Pick(witness));
            break;
        default:
            target = "nowhere";
            break;
        }
        out.push_back(MakeCommand("symlink", {target, link}));
    }
}

// Whether this machine lets a script mount a FAT disk; asked once.
bool FatDisksMount()
{
    static const bool mounts = [] {
        try {
            Sandbox probe;
            return probe.MountFat("fat").empty();
        } catch (const std::exception&) {
            return false;
        }
    }();
    return mounts;
}

// A tree on a FAT disk: names in any letter case but one file per name whatever its case,
// no links (FAT has none) and no names FAT cannot hold.
std::vector<ScriptCommand> MakeFatSetUp(Rng& rng)
{
    std::vector<ScriptCommand> out = {MakeCommand("mount-fat", {kTree})};
    Tree tree;
    tree.caseless = true;
    MakeFolders(rng, tree, out);
    const std::vector<std::string> deep = FoldersAtLeast(tree, 3);
    for (int i = rng.Int(3, 9); i > 0; --i) {
        const std::string& folder = rng.Pick(deep);
        tree.Write(folder + "/" + FreshName(rng, tree.used[folder], false, true), out);
    }
    MakeNumbered(rng, deep, tree, out);
    out.push_back(MakeCommand("write", {std::string(kWitness) + "/keep.txt", "w0"}));
    return out;
}

} // namespace

std::vector<ScriptCommand> MakeSetUp(Rng& rng)
{
    if (rng.Chance(0.15) && FatDisksMount())
        return MakeFatSetUp(rng);
    std::vector<ScriptCommand> out;
    out.push_back(MakeCommand("file-system", {FsKindName(static_cast<FsKind>(rng.Int(0, 2)))}));
    Tree tree;
    MakeFolders(rng, tree, out);
    const std::vector<std::string> deep = FoldersAtLeast(tree, 3);
    for (int i = rng.Int(3, 9); i > 0; --i) {
        const std::string& folder = rng.Pick(deep);
        tree.Write(folder + "/" + FreshName(rng, tree.used[folder], false), out);
    }
    MakeDotted(rng, deep, tree, out);
    MakeNumbered(rng, deep, tree, out);
    // A file named as a folder beside it plus a dot: a rename must act on the file, never
    // on the folder that has its name without the dot.
    const std::vector<std::string> deeper = FoldersAtLeast(tree, 4);
    if (!deeper.empty() && rng.Chance(0.5)) {
        const std::string& folder = rng.Pick(deeper);
        const std::size_t slash = folder.rfind('/');
        if (tree.used[folder.substr(0, slash)].insert(folder.substr(slash + 1) + ".").second)
            tree.Write(folder + ".", out);
    }
    for (int i = rng.Int(0, 2); i > 0; --i) {
        const std::string& folder = rng.Pick(deep);
        out.push_back(
            MakeCommand("hardlink", {rng.Pick(tree.files), folder + "/" + FreshName(rng, tree.used[folder], false)}));
    }
    // The witness first, so that links to it lead somewhere.
    out.push_back(MakeCommand("write", {std::string(kWitness) + "/keep.txt", "w0"}));
    out.push_back(MakeCommand("write", {std::string(kWitness) + "/deep/er/c0", "w1"}));
    MakeLinks(rng, tree, out);
    return out;
}
