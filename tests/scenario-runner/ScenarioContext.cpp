#include "ScenarioContext.h"
#include <charconv>

void RunState::Fail(const std::string& message)
{
    if (!failure)
        failure = ScriptError{line, message};
}

Problem Mismatch(const std::string& expected, const std::string& found)
{
    return "expected " + expected + ", found " + found;
}

std::string QuotedList(const std::vector<std::string>& words)
{
    if (words.empty())
        return "nothing";
    std::string list;
    for (const std::string& word : words)
        list += (list.empty() ? "" : " ") + QuoteArgument(word);
    return list;
}

Problem CheckScriptPath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return Mismatch("a path relative to the sandbox", QuoteArgument(path));
    return std::nullopt;
}

Problem ParseIndex(const std::string& word, int& value)
{
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || word.front() == '-' || ec != std::errc() || ptr != end)
        return Mismatch("a number", QuoteArgument(word));
    return std::nullopt;
}
