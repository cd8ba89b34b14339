/*
 * Checks how a scenario script is cut into commands and how a string is written so that it reads
 * back unchanged. TokenizeLine turns one line into words, or returns nothing and puts a message in
 * its error argument. ParseScript does this for a whole text, giving each command its line number.
 * QuoteArgument goes the other way, so its tests feed its result back through TokenizeLine.
 */
#include "tests/scenario-runner/ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(TokenizeLine, SplitsBareWordsAndQuotedStrings)
{
    struct Case {
        const char* why;
        std::string line;
        Words expected;
    };
    // Raw literals hold backslashes just as a script would. The hex case needs an explicit length
    // of 6, since its bytes FF 00 61 C3 A9 41 contain a NUL, and the "A" stands in a literal of
    // its own so that it isn't read as a further digit of \xa9.
    const std::vector<Case> cases = {
        {"bare words, runs of blanks and tabs", "  drop\ta.jpg   b/c.txt ", {"drop", "a.jpg", "b/c.txt"}},
        {"quoted blank kept", "format \"Trip %counter1.2 %s\"", {"format", "Trip %counter1.2 %s"}},
        {"empty string", "expect-status \"\"", {"expect-status", ""}},
        {"all four escapes", R"(w "a\"b\\c\nd\te")", {"w", "a\"b\\c\nd\te"}},
        {"backslash in a bare word is literal", R"(w a\n)", {"w", "a\\n"}},
        {"hash inside a line is a word", "format #1", {"format", "#1"}},
        {"bytes that are not ASCII pass through", "w \"\xc3\xa9\xff\"", {"w", "\xc3\xa9\xff"}},
        {"quoted strings back to back with a blank", "\"a\" \"\"", {"a", ""}},
        {"hex escapes give any byte, either case",
         R"(w "\xff\x00a\xC3\xa9\x41")",
         {"w",
          std::string("\xff\0a\xc3\xa9"
                      "A",
                      6)}},
        {"a hex escape in a bare word is literal", R"(w \xff)", {"w", "\\xff"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::string error;
        const std::optional<Words> words = TokenizeLine(c.line, error);
        // An empty optional must not be dereferenced below, so a refused line ends the whole test
        // here.
        ASSERT_TRUE(words.has_value()) << error;
        EXPECT_EQ(*words, c.expected);
    }
}

TEST(TokenizeLine, RefusesMalformedLines)
{
    struct Case {
        std::string line;
        std::string error;
    };
    // An escaped quote doesn't close the string: in "a\" the last quote belongs to the text, so
    // the string is still open. With the backslash as the very last character there is nothing to
    // escape, which has its own message.
    const std::vector<Case> cases = {
        {"format \"open", "the double-quoted string is not closed"},
        {R"(format "a\")", "the double-quoted string is not closed"},
        {R"(format "a\)", "a backslash ends the line"},
        {R"(format "a\q")", "unknown escape \\q"},
        {R"(format "a\x")", "\\x must be followed by two hex digits"},
        {R"(format "a\x4")", "\\x must be followed by two hex digits"},
        {R"(format "a\x4g")", "\\x must be followed by two hex digits"},
        {"format a\"b\"", "a double quote inside a bare word"},
        {"format \"a\"b", "a blank must follow the closing double quote"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string error;
        EXPECT_FALSE(TokenizeLine(c.line, error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST(ParseScript, NumbersCommandsByLineAndSkipsCommentsAndBlanks)
{
    // Six lines: comment, empty, mkdir, blanks, indented comment, expect-count. Skipped lines
    // still count, so the commands stand on 3 and 6. The CR before the break must not end up in
    // "b", and the last line counts without a break.
    const ParsedScript script = ParseScript("# setup\n\nmkdir a b\r\n   \n  # indented comment\nexpect-count 0");
    ASSERT_FALSE(script.error.has_value());
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[0].name, "mkdir");
    EXPECT_EQ(script.commands[0].args, (Words{"a", "b"}));
    EXPECT_EQ(script.commands[1].line, 6);
    EXPECT_EQ(script.commands[1].name, "expect-count");
    EXPECT_EQ(script.commands[1].args, (Words{"0"}));
    EXPECT_EQ(script.lineCount, 6);
}

TEST(ParseScript, StopsAtTheFirstMalformedLine)
{
    const ParsedScript script = ParseScript("touch a\nformat \"x\nformat \"y\n");
    ASSERT_TRUE(script.error.has_value());
    EXPECT_EQ(script.error->line, 2);
    EXPECT_EQ(script.commands.size(), 1u);
}

TEST(QuoteArgument, ReadsBackToTheSameBytes)
{
    for (const std::string& text : std::vector<std::string>{"", "plain", "a \"b\" c", "back\\slash", "line\nfeed\ttab",
                                                            "\xff\x01", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
                                                            "\xc3", "\xed\xa0\x80", std::string("nul\0byte", 8)}) {
        SCOPED_TRACE(text);
        std::string error;
        // The word in front shows that the quoted text stays one separate argument, even when it
        // is empty or holds blanks.
        const std::optional<Words> words = TokenizeLine("cmd " + QuoteArgument(text), error);
        ASSERT_TRUE(words.has_value()) << error;
        EXPECT_EQ(*words, (Words{"cmd", text}));
    }
}

TEST(QuoteArgument, WritesOnlyWellFormedUtf8AsItIs)
{
    // Escaping goes byte by byte: in "\xc3(" just the C3 is escaped and the "(" stays. The control
    // bytes 01 and 7F are valid UTF-8, yet they are escaped as well.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
        {"\xff", R"("\xff")"},
        {"\xc3(", R"("\xc3(")"},                       // a lead byte without its follower
        {"\xc0\xaf", R"("\xc0\xaf")"},                 // overlong "/"
        {"\xed\xa0\x80", R"("\xed\xa0\x80")"},         // a surrogate
        {"\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")"}, // past U+10FFFF
        {"\x01\x7f", R"("\x01\x7f")"},
    };
    for (const auto& [text, quoted] : cases) {
        SCOPED_TRACE(quoted);
        EXPECT_EQ(QuoteArgument(text), quoted);
    }
}

} // namespace
