#include "core/format/NameToken.h"
#include "core/format/FormatTokens.h"
#include "core/format/PromptStrings.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

TEST(NameToken, PutsThePresentNameInWithoutReadingIt)
{
    struct Case {
        std::string newName, present, result;
    };
    const std::vector<Case> cases = {
        {"no token", "IMG_0012", "no token"},
        {"Trip 001 %name", "IMG_0012", "Trip 001 IMG_0012"},
        {"%name-%name", "a", "a-a"},
        {"%name", "", ""},
        // The name's text is never a token, however it looks.
        {"%name", "%name", "%name"},
        {"x%name", "50%s", "x50%s"},
        {"%%name", "s", "%s"},
        {"%nam%name", "e", "%name"},
        {"%Name %nam", "a", "%Name %nam"},
        {"\xff%name\x80", "\xfe", "\xff\xfe\x80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName + " / " + c.present);
        EXPECT_EQ(WithPresentName(c.newName, c.present), c.result);
        EXPECT_EQ(HasNameToken(c.newName), c.newName.find("%name") != std::string::npos);
    }
}

// A prompt shows the name with the present name in it; the tokens stay for later, and a
// "%s" of the present name is not asked for.
TEST(NameToken, PromptsShowThePresentNameAndKeepTheToken)
{
    std::vector<std::string> shown;
    const StringAsker ask = [&](const std::string& prompt) -> std::optional<std::string> {
        shown.push_back(prompt);
        return std::string("A");
    };
    std::string name = "%name %s";
    PromptStrings(name, ask, "50%s");
    EXPECT_EQ(name, "%name A");
    EXPECT_EQ(shown, std::vector<std::string>{PromptTextFor("50%s %s")});
    EXPECT_EQ(WithPresentName(name, "50%s"), "50%s A");
}

} // namespace
