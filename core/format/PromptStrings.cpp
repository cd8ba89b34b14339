#include "core/format/PromptStrings.h"
#include "core/format/FormatTokens.h"
#include "core/format/NameToken.h"

#include <cstddef>

std::string PromptTextFor(const std::string& name)
{
    std::string text = "Please enter a string to replace the first occurrence of '";
    text += EntryOf(FormatToken::String).shownAs;
    text += "' with in \"";
    text += name;
    text += '"';
    return text;
}

void PromptStrings(std::string& name, const StringAsker& ask, std::string_view presentName)
{
    constexpr std::size_t kTokenSize = SpellingOf(FormatToken::String).size();
    std::size_t from = 0;
    for (;;) {
        const std::size_t p = FindToken(name, FormatToken::String, from);
        if (p == std::string::npos)
            return;
        const std::optional<std::string> answer = ask(PromptTextFor(WithPresentName(name, presentName)));
        if (!answer)
            return;
        name.replace(p, kTokenSize, *answer);
        // Nothing before p was a token; the start of one just before p (a "%") may now
        // meet the rest of it in the answer, so the next search starts that far back.
        from = p < kTokenSize - 1 ? 0 : p - (kTokenSize - 1);
    }
}
