#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// The tokens a format may hold: each is found by its spelling, and the help tells of each
// in the table's order. A token with arguments reads them from the text right after its
// spelling (ReadCounterArguments); a token written in braces would be one more entry,
// its arguments running to the closing brace.
enum class FormatToken { Counter, String, Name };

struct FormatTokenEntry {
    FormatToken token;
    std::string_view spelling; // the text that is the token in a format
    std::string_view shownAs;  // the token as the help and the prompts write it
    std::string_view meaning;  // the help's line about it
};

inline constexpr FormatTokenEntry kFormatTokens[] = {
    {FormatToken::Counter, "%counter", "%counterX.Y",
     "X is the starting number of your counter, and Y is the minimum number of digits to use."},
    // "%s" stays in a new name until the rename asks for the string that replaces it (see
    // PromptStrings).
    {FormatToken::String, "%s", "%s", "You will be prompt for a string for each file you have in the list."},
    // "%name" is put in last, after the counters and the answers (see NameToken).
    {FormatToken::Name, "%name", "%name", "the file's present name, without its extension, to keep it and add to it."},
};

constexpr const FormatTokenEntry& EntryOf(FormatToken token)
{
    return kFormatTokens[static_cast<std::size_t>(token)];
}

constexpr std::string_view SpellingOf(FormatToken token)
{
    return EntryOf(token).spelling;
}

// Where the first such token at or after from begins in text, or npos.
constexpr std::size_t FindToken(std::string_view text, FormatToken token, std::size_t from = 0)
{
    return text.find(SpellingOf(token), from);
}

inline bool HasCounter(std::string_view format)
{
    return FindToken(format, FormatToken::Counter) != std::string_view::npos;
}
// Whether the name still holds a "%s" to ask for.
inline bool HasStringToken(std::string_view name)
{
    return FindToken(name, FormatToken::String) != std::string_view::npos;
}
inline bool HasNameToken(std::string_view newName)
{
    return FindToken(newName, FormatToken::Name) != std::string_view::npos;
}

// Larger starts are cut to this, the largest number a counter writes.
inline constexpr std::uint64_t kMaxCounterStart = std::numeric_limits<std::int64_t>::max();
// Wider minimum digit counts are cut to this; a name cannot be longer anyway.
inline constexpr std::uint64_t kMaxCounterDigits = 512;

// A counter's "X.Y": the whole run of digits and dots after its spelling. X is the
// leading digits, Y the digits right after the first dot; past them the run is read and
// left, so a half-typed "%counter1.3.jpg" still previews as a number instead of
// vanishing. Numbers too large saturate rather than wrap.
struct CounterArguments {
    std::uint64_t start = 0; // X, at most kMaxCounterStart
    bool hasMinDigits = false;
    std::uint64_t minDigits = 0; // Y, at most kMaxCounterDigits
    std::size_t end = 0;         // where the run ends in the text
};

// Reads the arguments of the counter whose spelling ends at from.
CounterArguments ReadCounterArguments(std::string_view text, std::size_t from);
