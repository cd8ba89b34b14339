#include "core/format/ApplyCounters.h"
#include "core/format/FormatTokens.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kToken = SpellingOf(FormatToken::Counter);

// Writes value as printf's "%.<minDigits>lld" would into out (room for kMaxCounterDigits + 21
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

// The text that replaces a counter on row n.
std::size_t CounterText(std::int64_t n, const CounterArguments& counter, char* out)
{
    // Wraps in two's complement: the conversion back to signed is modular.
    const auto value = static_cast<std::int64_t>(counter.start + static_cast<std::uint64_t>(n));
    return FormatCounter(value, counter.hasMinDigits ? counter.minDigits : 1, out);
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
            const std::size_t p = std::min(FindToken(m_in, FormatToken::Counter, m_read), m_in.size());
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
        const CounterArguments counter = ReadCounterArguments(m_in, m_read);
        m_read = counter.end;
        char text[kMaxCounterDigits + 24];
        const std::size_t len = CounterText(m_n, counter, text);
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
    const std::size_t first = FindToken(s, FormatToken::Counter);
    if (first != std::string::npos)
        Expansion(n, s, first).run();
}
