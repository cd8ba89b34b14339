/*
 * Writes a sandbox path in another way that should still reach the same entry, with the random
 * choices drawn from the case's Rng. Respell goes through a folder link or changes a separator,
 * and InOtherCase flips letters.
 */
#include "Spelling.h"
#include "TreeLinks.h"
#include <cctype>

namespace {

// The same path with one of its separators written another way.
std::string WithSeparator(Rng& rng, const std::string& path)
{
    std::vector<std::size_t> slashes;
    for (std::size_t i = path.find('/'); i != std::string::npos; i = path.find('/', i + 1))
        slashes.push_back(i);
    if (slashes.empty())
        return path;
    const std::size_t at = rng.Pick(slashes);
    // For "t/a/x" and the first slash this gives "t/./a/x" or "t//a/x".
    return path.substr(0, at) + (rng.Chance(0.5) ? "/./" : "//") + path.substr(at + 1);
}

} // namespace

std::string Respell(Rng& rng, const std::string& path,
                    const std::vector<std::pair<std::string, std::string>>& folderLinks)
{
    std::vector<std::pair<std::string, std::string>> ways;
    for (const auto& [link, target] : folderLinks) {
        if (IsBelow(path, target))
            ways.emplace_back(link, target);
    }
    // Without a link on the way, and in four of ten cases with one, only a separator changes.
    if (ways.empty() || rng.Chance(0.4))
        return WithSeparator(rng, path);
    const auto& [link, target] = rng.Pick(ways);
    // With link "t/l" to "t/a/b", the path "t/a/b/c" becomes "t/l/c".
    return link + path.substr(target.size());
}

std::string InOtherCase(Rng& rng, const std::string& path)
{
    std::string spelt = path;
    const std::size_t below = path.find('/');
    // The first folder keeps its case, and a path without a slash comes back unchanged.
    for (std::size_t i = below == std::string::npos ? path.size() : below; i < spelt.size(); ++i) {
        const auto c = static_cast<unsigned char>(spelt[i]);
        if (std::isalpha(c) && rng.Chance(0.5))
            spelt[i] = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
    }
    return spelt;
}
