#pragma once
#include "TreeSnapshot.h"
#include <string>
#include <vector>

// A link of the tree as the set-up made it.
struct TreeLink {
    std::string path; // relative to the sandbox
    Inode inode;
    std::string target; // where it leads, relative to the sandbox; empty when nowhere
    bool toFolder = false;
};

// The links of a snapshot of the sandbox's folder tree, with where each leads.
std::vector<TreeLink> LinksOf(const std::string& root, const std::string& tree, const TreeSnapshot& snapshot);

// True when path, relative to the sandbox, lies below folder or is folder.
bool IsBelow(const std::string& path, const std::string& folder);

// Where the link at path leads, relative to the sandbox root, or "" when nowhere; a
// place outside the sandbox keeps its absolute path.
std::string LinkTarget(const std::string& root, const std::string& path);

// True when the link is still where the set-up made it, so it still leads where it led.
bool InPlace(const std::string& root, const TreeLink& link);

// The text of a link in folder that leads to to, both relative to the sandbox: a walk up
// to their common folder, then down.
std::string RelativeTarget(const std::string& from, const std::string& to);
