/*
 * Works out where a sandbox tree's symbolic links lead and how a link's text is spelt. LinksOf
 * turns a snapshot into records, asking LinkTarget for each destination, and InPlace later
 * compares a record's inode with what its path holds now. RelativeTarget and IsBelow work on the
 * text alone and touch no disk.
 */
#include "TreeLinks.h"
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The text after the last slash is a part too, so an empty path gives one empty part.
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

} // namespace

// The relative path from a link's folder to its target folder.
std::string RelativeTarget(const std::string& from, const std::string& to)
{
    const std::vector<std::string> a = Components(from);
    const std::vector<std::string> b = Components(to);
    std::size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common])
        ++common;
    // From "t/a/b" to "t/c" one part is shared: two steps up, then "c/", gives "../../c/", and the
    // last slash is cut.
    std::string rel;
    for (std::size_t i = common; i < a.size(); ++i)
        rel += "../";
    for (std::size_t i = common; i < b.size(); ++i)
        rel += b[i] + "/";
    return rel.empty() ? "." : rel.substr(0, rel.size() - 1);
}

bool IsBelow(const std::string& path, const std::string& folder)
{
    // The added slash keeps "ab" from counting as below "a".
    return path == folder || path.rfind(folder + "/", 0) == 0;
}

std::string LinkTarget(const std::string& root, const std::string& path)
{
    std::error_code ec;
    // canonical needs the place to exist, so a dangling or looping link ends as "".
    const fs::path target = fs::canonical(fs::path(root) / path, ec);
    if (ec)
        return "";
    // The target has its links resolved, so the root must be resolved too or the prefixes could
    // differ.
    const std::string inside = fs::canonical(root, ec).string();
    const std::string full = target.string();
    return full.rfind(inside + "/", 0) == 0 ? full.substr(inside.size() + 1) : full;
}

std::vector<TreeLink> LinksOf(const std::string& root, const std::string& tree, const TreeSnapshot& snapshot)
{
    std::vector<TreeLink> links;
    for (const auto& [inode, file] : snapshot) {
        if (!file.isLink)
            continue;
        TreeLink link;
        link.path = tree + "/" + *file.paths.begin();
        link.inode = inode;
        link.target = LinkTarget(root, link.path);
        std::error_code ec;
        link.toFolder = !link.target.empty() && fs::is_directory(fs::path(root) / link.path, ec);
        links.push_back(std::move(link));
    }
    return links;
}

bool InPlace(const std::string& root, const TreeLink& link)
{
    // IdentityOf does not follow links, so this compares the link itself, not its target.
    Inode now{};
    return IdentityOf(root + "/" + link.path, now) && now == link.inode;
}
