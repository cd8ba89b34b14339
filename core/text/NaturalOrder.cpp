#include "core/text/NaturalOrder.h"
#include "core/text/AccentFolding.h"
#include "core/text/CaseFolding.h"

#include <cstddef>

// The key is the name's numbers and characters, each encoded so that byte order is
// their order, then a 0x00 byte and the name's own bytes as the tie-break. No encoding
// holds a 0x00 byte, so where one name's encoded part ends before the other's, its
// 0x00 sorts first, as a shorter prefix should, and two keys are equal only when the
// names are.

namespace {

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// One byte of a name that is not UTF-8, or of a character's UTF-8. Only 0x00 and 0x01
// change: they become 0x01 0x01 and 0x01 0x02, which keeps their order, leaves 0x00 out
// of every encoding and starts with no digit.
void AppendByte(unsigned char c, std::string& key)
{
    if (c < 0x02)
        key += '\x01';
    key += static_cast<char>(c < 0x02 ? c + 1 : c);
}

// UTF-8 keeps code point order.
void AppendCharacter(char32_t c, std::string& key)
{
    if (c < 0x80) {
        AppendByte(static_cast<unsigned char>(c), key);
    } else if (c < 0x800) {
        key += static_cast<char>(0xC0 | (c >> 6));
        key += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        key += static_cast<char>(0xE0 | (c >> 12));
        key += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        key += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        key += static_cast<char>(0xF0 | (c >> 18));
        key += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        key += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        key += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The count of significant digits, which no 64-bit number need hold: a byte 0x01 + k,
// then the count's k digits in base 255, most significant first, each as 0x01..0xFF.
void AppendDigitCount(std::size_t count, std::string& key)
{
    unsigned char digits[sizeof(std::size_t) + 1];
    std::size_t k = 0;
    for (; count != 0; count /= 255)
        digits[k++] = static_cast<unsigned char>(count % 255 + 1);
    key += static_cast<char>(k + 1);
    while (k != 0)
        key += static_cast<char>(digits[--k]);
}

// A number: '0', where a digit sorts among characters, then the count of significant
// digits, then those digits; a longer number is a larger one, and of two as long the
// digits decide. Returns where the run ends.
std::size_t AppendNumber(std::string_view name, std::size_t i, std::string& key)
{
    while (i < name.size() && name[i] == '0')
        ++i;
    const std::size_t first = i;
    while (i < name.size() && IsDigit(static_cast<unsigned char>(name[i])))
        ++i;
    key += '0';
    AppendDigitCount(i - first, key);
    key.append(name, first, i - first);
    return i;
}

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Decodes the UTF-8 sequence at name[i] and advances i past it; false if there is none
// (overlong forms, surrogates and code points past U+10FFFF are none).
bool Decode(std::string_view name, std::size_t& i, char32_t& c)
{
    const auto byte = [&](std::size_t j) { return static_cast<unsigned char>(name[j]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        c = lead;
        ++i;
        return true;
    }
    std::size_t length = 0;
    if (lead >= 0xC0 && lead < 0xE0)
        length = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    if (length == 0 || name.size() - i < length)
        return false;
    c = lead & (0x7F >> length);
    for (std::size_t j = 1; j < length; ++j) {
        if (!IsContinuation(byte(i + j)))
            return false;
        c = (c << 6) | (byte(i + j) & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i += length;
    return true;
}

// The encoded part of a valid UTF-8 name, characters folded: accents taken off, whether
// precomposed or combining, then letter case; false, with key partly written, at the first
// byte that is not UTF-8.
bool AppendFolded(std::string_view name, std::string& key)
{
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        if (IsDigit(static_cast<unsigned char>(name[i])))
            i = AppendNumber(name, i, key);
        else if (!Decode(name, i, c))
            return false;
        else if (!IsCombiningMark(c))
            AppendCharacter(SimpleCaseFold(BaseCharacter(c)), key);
    }
    return true;
}

void AppendBytes(std::string_view name, std::string& key)
{
    for (std::size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (IsDigit(c)) {
            i = AppendNumber(name, i, key);
        } else {
            AppendByte(c, key);
            ++i;
        }
    }
}

} // namespace

std::string NaturalSortKey(std::string_view name)
{
    std::string key;
    key.reserve(2 * name.size() + 8);
    if (!AppendFolded(name, key)) {
        key.clear();
        AppendBytes(name, key);
    }
    key += '\0';
    key.append(name);
    return key;
}

bool NaturalLess(std::string_view a, std::string_view b)
{
    return NaturalSortKey(a) < NaturalSortKey(b);
}

std::string FoldedName(std::string_view name)
{
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        if (!Decode(name, i, c))
            return std::string(name);
        const char32_t f = SimpleCaseFold(c);
        // AppendCharacter escapes 0x00 and 0x01, which a name never holds past a NUL check.
        if (f < 0x80)
            folded += static_cast<char>(f);
        else
            AppendCharacter(f, folded);
    }
    return folded;
}

bool FoldsEqual(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t ca = 0;
        char32_t cb = 0;
        if (!Decode(a, i, ca) || !Decode(b, j, cb))
            return a == b;
        if (SimpleCaseFold(ca) != SimpleCaseFold(cb))
            return false;
    }
    return i == a.size() && j == b.size();
}
