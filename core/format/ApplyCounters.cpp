#include "core/format/ApplyCounters.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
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
    if (n < minDigits) {
        std::memset(out + len, '0', static_cast<std::size_t>(minDigits) - n);
        len += static_cast<std::size_t>(minDigits) - n;
    }
    std::memcpy(out + len, digits, n);
    return len + n;
}

// The text that replaces a token followed by run, on row n.
std::size_t CounterText(std::int64_t n, std::string_view run, char* out)
{
    const CounterFormat format = ParseCounterRun(run);
    // Wraps in two's complement: the conversion back to signed is modular.
    const auto value = static_cast<std::int64_t>(format.start + static_cast<std::uint64_t>(n));
    return FormatCounter(value, format.hasMinDigits ? format.minDigits : 1, out);
}

// Expanding again from the start after every token, as the rule reads, finds each next
// token either in the unread input or across its border with the result so far: the
// result before a replaced token held none, and a number text (digits and '-') can never
// be part of one, so a token can only be joined from the literal bytes written since the
// last non-empty number and the input that follows them. Checking that border (at most
// seven bytes each side) and then searching the unread input finds every token in the
// same order, in one pass.
//
// The result is written over the input itself while every number fits in the bytes that
// its token and spec free, as in any ordinary format, so a row's name needs no second
// buffer; from the first number that does not fit, the unread input moves aside.
class Expansion {
public:
    Expansion(std::int64_t n, std::string& s, std::size_t firstToken)
        : m_n(n), m_out(s), m_in(s), m_read(firstToken), m_written(firstToken)
    {
    }

    // Starts at the token the caller found first.
    void run()
    {
        m_read += kToken.size();
        for (;;) {
            expandToken();
            if (const std::size_t tail = joinedTail()) {
                m_read += kToken.size() - tail;
                unwrite(tail);
                continue;
            }
            const std::size_t p = std::min(m_in.find(kToken, m_read), m_in.size());
            put(m_in.data() + m_read, p - m_read);
            if (p == m_in.size())
                break;
            m_read = p + kToken.size();
        }
        m_out.resize(m_written);
    }

private:
    // How many of the result's last bytes begin a token that the unread input completes.
    std::size_t joinedTail() const
    {
        const std::size_t literal = std::min(m_written - m_literalFrom, kToken.size() - 1);
        for (std::size_t tail = literal; tail > 0; --tail) {
            const std::size_t rest = kToken.size() - tail;
            if (std::string_view(m_out).substr(m_written - tail, tail) == kToken.substr(0, tail)
                && m_in.substr(m_read, rest) == kToken.substr(tail))
                return tail;
        }
        return 0;
    }

    void expandToken()
    {
        const std::size_t runStart = m_read;
        while (m_read < m_in.size() && (IsDigit(m_in[m_read]) || m_in[m_read] == '.'))
            ++m_read;
        char text[kMaxDigits + 24];
        const std::size_t len = CounterText(m_n, m_in.substr(runStart, m_read - runStart), text);
        if (m_inPlace && m_written + len > m_read)
            moveInputAside();
        put(text, len);
        if (len != 0)
            m_literalFrom = m_written;
    }

    void moveInputAside()
    {
        m_input.assign(m_in.substr(m_read));
        m_in = m_input;
        m_read = 0;
        m_out.resize(m_written);
        m_inPlace = false;
    }

    void put(const char* text, std::size_t len)
    {
        if (!m_inPlace)
            m_out.append(text, len);
        else if (m_out.data() + m_written != text)
            std::memmove(m_out.data() + m_written, text, len);
        m_written += len;
    }

    void unwrite(std::size_t len)
    {
        m_written -= len;
        if (!m_inPlace)
            m_out.resize(m_written);
    }

    std::int64_t m_n;
    std::string& m_out;    // the result is m_out[0, m_written)
    std::string m_input;   // the unread input once it has moved aside
    std::string_view m_in; // the input: m_in[m_read, end) is still to read
    bool m_inPlace = true;
    std::size_t m_read;
    std::size_t m_written;
    std::size_t m_literalFrom = 0; // m_out[m_literalFrom, m_written) was copied from the input
};

} // namespace

void ApplyCounters(std::int64_t n, std::string& s)
{
    const std::size_t first = s.find(kToken);
    if (first != std::string::npos)
        Expansion(n, s, first).run();
}

bool HasCounter(std::string_view format)
{
    return format.find(kToken) != std::string_view::npos;
}

bool HasStringToken(std::string_view name)
{
    return name.find(kStringToken) != std::string_view::npos;
}

// Why the names differ. Take the tokens as a left-to-right scan of the format finds them,
// with fixed text between them. On row n a token's number is X + n >= 0 (no wrap), written
// with at least one digit, or at least Y of them, so it is never empty. A number holds
// only digits and "%counter" holds none, so no number joins the text around it into a
// new token, and the scan's tokens are exactly the ones expanded. Each number's length
// grows with n and never shrinks. For rows a < b: if the names' lengths differ, so do
// the names; if they are equal, every number has the same length on both rows, so every
// number starts at the same place in both, and the first token's numbers, X + a and
// X + b, written with the same number of digits, differ.
bool CountersTellRowsApart(std::string_view format, std::int64_t rows)
{
    bool found = false;
    const auto lastRow = static_cast<std::uint64_t>(rows > 0 ? rows - 1 : 0);
    for (std::size_t p = format.find(kToken); p != std::string_view::npos; p = format.find(kToken, p)) {
        p += kToken.size();
        std::size_t end = p;
        while (end < format.size() && (IsDigit(format[end]) || format[end] == '.'))
            ++end;
        const CounterFormat counter = ParseCounterRun(format.substr(p, end - p));
        if (counter.start > kMaxStart - lastRow)
            return false;
        if (counter.start == 0 && counter.hasMinDigits && counter.minDigits == 0)
            return false;
        found = true;
        p = end;
    }
    return found;
}
