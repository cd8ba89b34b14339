#include "core/format/PromptStrings.h"

#include <gtest/gtest.h>

namespace {

// Plays the person at the prompt: gives the answers in order (no value is a cancel)
// and records the prompt texts it was shown.
class ScriptedAsker {
public:
    explicit ScriptedAsker(std::vector<std::optional<std::string>> answers) : m_answers(std::move(answers)) {}

    StringAsker asker()
    {
        return [this](const std::string& prompt) -> std::optional<std::string> {
            m_prompts.push_back(prompt);
            if (m_next >= m_answers.size()) {
                ADD_FAILURE() << "unexpected prompt: " << prompt;
                return std::nullopt;
            }
            return m_answers[m_next++];
        };
    }
    const std::vector<std::string>& prompts() const { return m_prompts; }

private:
    std::vector<std::optional<std::string>> m_answers;
    std::size_t m_next = 0;
    std::vector<std::string> m_prompts;
};

struct PromptCase {
    std::string name;
    std::vector<std::optional<std::string>> answers;
    std::string result;
    std::vector<std::string> namesShown; // the name quoted in each prompt
};

TEST(PromptStrings, AnswersTokensLeftToRight)
{
    const auto cancel = std::nullopt;
    const std::vector<PromptCase> cases = {
        {"plain name", {}, "plain name", {}},
        {"%s-%s", {"A", "B"}, "A-B", {"%s-%s", "A-%s"}},
        {"Photo %s", {""}, "Photo ", {"Photo %s"}},
        {"%s", {"x%s", "y"}, "xy", {"%s", "x%s"}},
        {"%s-%s-%s", {"a", cancel}, "a-%s-%s", {"%s-%s-%s", "a-%s-%s"}},
        {"%s", {cancel}, "%s", {"%s"}},
        {"%%s", {"v"}, "%v", {"%%s"}},
        {"%S and % s", {}, "%S and % s", {}},
        // A "%" answered just before an "s" that follows the token makes a new token.
        {"%ss", {"%", "t"}, "t", {"%ss", "%s"}},
        {"%%ss", {"", "z"}, "z", {"%%ss", "%s"}},
        {"a%s%s", {"", "b"}, "ab", {"a%s%s", "a%s"}},
        {"\xff%s\x80", {"\xfe"}, "\xff\xfe\x80", {"\xff%s\x80"}},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAsker script(c.answers);
        std::string name = c.name;
        // The token itself as the present name: each prompt shows the name as it stands.
        PromptStrings(name, script.asker(), "%name");
        EXPECT_EQ(name, c.result);
        std::vector<std::string> expectedPrompts;
        for (const std::string& shown : c.namesShown)
            expectedPrompts.push_back(PromptTextFor(shown));
        EXPECT_EQ(script.prompts(), expectedPrompts);
    }
}

TEST(PromptStrings, PromptTextQuotesTheWholeName)
{
    EXPECT_EQ(PromptTextFor("A-%s"), "Please enter a string to replace the first occurrence of '%s' with in \"A-%s\"");
    EXPECT_EQ(PromptTextFor(""), "Please enter a string to replace the first occurrence of '%s' with in \"\"");
}

} // namespace
