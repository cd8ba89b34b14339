#include "core/format/NameToken.h"

bool HasNameToken(std::string_view newName)
{
    return newName.find(kNameToken) != std::string_view::npos;
}

std::string WithPresentName(std::string_view newName, std::string_view presentName)
{
    std::string result;
    result.reserve(newName.size());
    std::size_t from = 0;
    for (std::size_t p = newName.find(kNameToken); p != std::string_view::npos; p = newName.find(kNameToken, from)) {
        result.append(newName.substr(from, p - from));
        result.append(presentName);
        from = p + kNameToken.size();
    }
    result.append(newName.substr(from));
    return result;
}
