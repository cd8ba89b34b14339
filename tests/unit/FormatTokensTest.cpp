/*
 * Checks where each format token is found in a text, and that the yes-or-no helper for that token
 * agrees with the position.
 */
#include "core/format/FormatTokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FormatTokens, EachIsFoundByItsExactSpelling)
{
    constexpr std::size_t none = std::string_view::npos;
    struct Case {
        std::string text;
        FormatToken token;
        std::size_t at;
    };
    // Offsets point at the percent sign that begins the token: in "%cou%counter" the broken "%cou"
    // fills 0 to 3, so the answer is 4. Other tokens are passed over, as in "%s%name", where the
    // name token is at 2.
    const std::vector<Case> cases = {
        {"x%counter", FormatToken::Counter, 1},
        {"%%counter3", FormatToken::Counter, 1},
        {"%Counter %count", FormatToken::Counter, none},
        {"%cou%counter", FormatToken::Counter, 4},
        {"%%s", FormatToken::String, 1},
        {"%S and % s", FormatToken::String, none},
        {"x%\xffs", FormatToken::String, none},
        {"%nam%name", FormatToken::Name, 4},
        {"%Name %nam", FormatToken::Name, none},
        {"%s%name", FormatToken::Name, 2},
        {"%name", FormatToken::String, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FindToken(c.text, c.token), c.at);
        // Only npos means absent; an offset of 0 would count as found.
        const bool held = c.at != none;
        switch (c.token) {
        case FormatToken::Counter:
            EXPECT_EQ(HasCounter(c.text), held);
            break;
        case FormatToken::String:
            EXPECT_EQ(HasStringToken(c.text), held);
            break;
        case FormatToken::Name:
            EXPECT_EQ(HasNameToken(c.text), held);
            break;
        }
    }
}

} // namespace
