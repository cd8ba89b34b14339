#include "core/format/FormatTokens.h"

namespace {

// EntryOf finds a token's entry by its place in the table.
constexpr bool EachEntryAtItsTokensPlace()
{
    std::size_t place = 0;
    for (const FormatTokenEntry& entry : kFormatTokens)
        if (static_cast<std::size_t>(entry.token) != place++)
            return false;
    return true;
}
static_assert(EachEntryAtItsTokensPlace());

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the digits of text from i into value, saturating at cap, and returns where they end.
std::size_t ReadSaturated(std::string_view text, std::size_t i, std::uint64_t cap, std::uint64_t& value)
{
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const auto d = static_cast<std::uint64_t>(text[i] - '0');
        value = value > (cap - d) / 10 ? cap : value * 10 + d;
    }
    return i;
}

} // namespace

CounterArguments ReadCounterArguments(std::string_view text, std::size_t from)
{
    CounterArguments counter;
    std::size_t i = ReadSaturated(text, from, kMaxCounterStart, counter.start);
    if (i < text.size() && text[i] == '.') {
        counter.hasMinDigits = true;
        i = ReadSaturated(text, i + 1, kMaxCounterDigits, counter.minDigits);
    }
    while (i < text.size() && (IsDigit(text[i]) || text[i] == '.'))
        ++i;
    counter.end = i;
    return counter;
}
