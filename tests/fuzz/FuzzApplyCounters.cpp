// ApplyCounters against the algorithm as written: every pass searches from the start,
// so no "%counter" is left, and each expansion is X + n printed with at least Y digits.
#include "FuzzCheck.h"
#include "core/format/ApplyCounters.h"
#include <cinttypes>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr std::uint64_t kMaxStart = INT64_MAX;

// Reads digits until the first other character; no digits give 0, and a number above cap gives
// cap.
std::uint64_t ReadDecimal(const std::string& s, std::size_t from, std::uint64_t cap)
{
    std::uint64_t v = 0;
    for (std::size_t i = from; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        const auto d = static_cast<std::uint64_t>(s[i] - '0');
        // Tests before multiplying, so nothing overflows. With cap 512, "513" reaches v = 51 and d
        // = 3; 51 is more than (512 - 3) / 10 = 50, so the result is 512.
        v = v > (cap - d) / 10 ? cap : v * 10 + d;
    }
    return v;
}

void Reference(std::int64_t n, std::string& s)
{
    // Starts over because an expansion can be empty: with n = 0, "%cou%counter.0nter" prints 0
    // with precision 0, which is nothing, and the rest joins into a new "%counter".
    for (std::size_t p; (p = s.find("%counter")) != std::string::npos;) {
        s.erase(p, 8);
        std::size_t end = p;
        while (end < s.size() && ((s[end] >= '0' && s[end] <= '9') || s[end] == '.'))
            ++end;
        const std::string run = s.substr(p, end - p);
        s.erase(p, end - p);
        // Added as unsigned so that overflow wraps: INT64_MAX plus 1 becomes INT64_MIN.
        const auto value = static_cast<std::int64_t>(ReadDecimal(run, 0, kMaxStart) + static_cast<std::uint64_t>(n));
        const std::size_t dot = run.find('.');
        // Room for a sign, the at most 512 digits of the capped precision, and the final zero.
        char text[600];
        if (dot == std::string::npos)
            std::snprintf(text, sizeof text, "%" PRId64, value);
        else
            std::snprintf(text, sizeof text, "%.*" PRId64, static_cast<int>(ReadDecimal(run, dot + 1, 512)), value);
        s.insert(p, text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first eight bytes are n, the rest is the text.
    if (size < 8 || size > 4096)
        return 0;
    std::int64_t n = 0;
    std::memcpy(&n, data, 8);
    std::string s(reinterpret_cast<const char*>(data) + 8, size - 8);
    std::string expected = s;
    ApplyCounters(n, s);
    FUZZ_CHECK(s.find("%counter") == std::string::npos);
    Reference(n, expected);
    FUZZ_CHECK(s == expected);
    return 0;
}
