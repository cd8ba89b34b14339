#include "core/format/PromptStrings.h"
#include "core/format/ApplyCounters.h"
#include "core/format/NameToken.h"

#include <cstddef>

std::string PromptTextFor(const std::string& name)
{
    // Joined from pieces: the quoted '%s' is text to show, not a format.
    std::string text = "Please enter a string to replace the first occurrence of '%s' with in \"";
    text += name;
    text += '"';
    return text;
}

void PromptStrings(std::string& name, const StringAsker& ask)
{
    PromptStrings(name, ask, kNameToken);
}

void PromptStrings(std::string& name, const StringAsker& ask, std::string_view presentName)
{
    std::size_t from = 0;
    for (;;) {
        const std::size_t p = name.find(kStringToken, from);
        if (p == std::string::npos)
            return;
        const std::optional<std::string> answer = ask(PromptTextFor(WithPresentName(name, presentName)));
        if (!answer)
            return;
        name.replace(p, kStringToken.size(), *answer);
        // Nothing before p was a token; a "%" just before p may now meet an "s" that the
        // answer brought, so the next search starts one byte back.
        from = p == 0 ? 0 : p - 1;
    }
}
