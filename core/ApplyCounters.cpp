#include "core/ApplyCounters.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <string_view>

namespace {

constexpr std::string_view kToken = "%counter";
// Wider minimum digit counts are cut to this; a name cannot be longer anyway.
constexpr std::uint64_t kMaxDigits = 512;
constexpr std::uint64_t kMaxStart = std::numeric_limits<std::int64_t>::max();

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the leading digits of s, saturating at cap rather than wrapping.
std::uint64_t ReadSaturated(std::string_view s, std::uint64_t cap)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < s.size() && IsDigit(s[i]); ++i) {
        const auto d = static_cast<std::uint64_t>(s[i] - '0');
        v = v > (cap - d) / 10 ? cap : v * 10 + d;
    }
    return v;
}

struct CounterFormat {
    std::uint64_t start = 0;
    bool hasMinDigits = false;
    std::uint64_t minDigits = 0;
};

// run is the whole run of digits and dots after the token. Past the first dot only the
// digits that follow it directly count, so a half-typed "%counter1.3.jpg" still
// previews as a number instead of vanishing.
CounterFormat ParseCounterRun(std::string_view run)
{
    CounterFormat c;
    c.start = ReadSaturated(run, kMaxStart);
    const std::size_t dot = run.find('.');
    if (dot != std::string_view::npos) {
        c.hasMinDigits = true;
        c.minDigits = ReadSaturated(run.substr(dot + 1), kMaxDigits);
    }
    return c;
}

// Writes value as printf's "%.<minDigits>lld" would into out (room for kMaxDigits + 21
// bytes) and returns the length.
std::size_t FormatCounter(std::int64_t value, std::uint64_t minDigits, char* out)
{
    // Unsigned negation, so the most negative value has a magnitude too.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char digits[24];
    std::size_t n = 0;
    if (magnitude != 0 || minDigits != 0)
        n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);

    std::size_t len = 0;
    if (value < 0)
        out[len++] = '-';
    for (std::uint64_t i = n; i < minDigits; ++i)
        out[len++] = '0';
    for (std::size_t i = 0; i < n; ++i)
        out[len++] = digits[i];
    return len;
}

} // namespace

void ApplyCounters(std::int64_t n, std::string& s)
{
    char text[kMaxDigits + 24];
    std::size_t from = 0;
    for (;;) {
        const std::size_t p = s.find(kToken, from);
        if (p == std::string::npos)
            return;
        const std::size_t runStart = p + kToken.size();
        std::size_t end = runStart;
        while (end < s.size() && (IsDigit(s[end]) || s[end] == '.'))
            ++end;
        const CounterFormat format = ParseCounterRun(std::string_view(s).substr(runStart, end - runStart));
        // Wraps in two's complement: the conversion back to signed is modular.
        const auto value = static_cast<std::int64_t>(format.start + static_cast<std::uint64_t>(n));
        const std::size_t len = FormatCounter(value, format.hasMinDigits ? format.minDigits : 1, text);
        s.replace(p, end - p, text, len);

        // The text before p held no token and is unchanged; a new token can only be one
        // that the cut joined together, beginning at most 7 bytes before p.
        from = p >= kToken.size() - 1 ? p - (kToken.size() - 1) : 0;
    }
}
