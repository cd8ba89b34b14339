/*
 * Searches newName alone and appends to a separate result, so a "%name" within presentName stays
 * plain text.
 */
#include "core/format/NameToken.h"
#include "core/format/FormatTokens.h"

std::string WithPresentName(std::string_view newName, std::string_view presentName)
{
    constexpr std::size_t kTokenSize = SpellingOf(FormatToken::Name).size();
    std::string result;
    result.reserve(newName.size());
    std::size_t from = 0;
    for (std::size_t p = FindToken(newName, FormatToken::Name); p != std::string_view::npos;
         p = FindToken(newName, FormatToken::Name, from)) {
        result.append(newName.substr(from, p - from));
        result.append(presentName);
        // For "a%name.b", p is 1 and from becomes 6, the ".".
        from = p + kTokenSize;
    }
    result.append(newName.substr(from));
    return result;
}
