#include "core/text/Wtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Hex(std::string_view bytes)
{
    std::string out;
    for (unsigned char b : bytes) {
        constexpr char kDigits[] = "0123456789ABCDEF";
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
        out += ' ';
    }
    return out;
}

std::string Hex(std::u16string_view units)
{
    std::string out;
    for (char16_t u : units)
        out += std::to_string(static_cast<unsigned>(u)) + ' ';
    return out;
}

// Each pair is the same text both ways: UTF-16 to WTF-8 and back.
TEST(Wtf8, ConvertsBothWaysExactly)
{
    struct Case {
        std::u16string utf16;
        std::string wtf8;
    };
    const std::vector<Case> cases = {
        {u"", ""},
        {u"README.", "README."},
        {u"caf\u00E9 \u00C6", "caf\xC3\xA9 \xC3\x86"},
        {u"\u07FF\u0800\uFFFF", "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {u"\U0001F600.txt", "\xF0\x9F\x98\x80.txt"},
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {std::u16string(1, u'\0') + u"a", std::string(1, '\0') + "a"},
        // Lone surrogates: legal in a Windows name, kept as their three bytes.
        {u"a" + std::u16string(1, char16_t(0xD800)) + u"b",
         "a\xED\xA0\x80"
         "b"},
        {std::u16string(1, char16_t(0xDFFF)), "\xED\xBF\xBF"},
        {std::u16string{char16_t(0xDC00), char16_t(0xD800)}, "\xED\xB0\x80\xED\xA0\x80"},
        {std::u16string{char16_t(0xD83D)}, "\xED\xA0\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.wtf8));
        EXPECT_EQ(Hex(Wtf8FromUtf16(c.utf16)), Hex(c.wtf8));
        EXPECT_EQ(Hex(Utf16FromWtf8(c.wtf8)), Hex(c.utf16));
    }
}

TEST(Wtf8, EveryUnitAloneAndNextToASurrogateRoundTrips)
{
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        for (char16_t neighbour : {char16_t(0xD800), char16_t(0xDC00), char16_t('x')}) {
            const std::u16string text{char16_t(unit), neighbour, char16_t(unit)};
            const std::u16string back = Utf16FromWtf8(Wtf8FromUtf16(text));
            if (back != text) {
                ADD_FAILURE() << "unit " << unsigned(unit) << " next to " << unsigned(neighbour);
                return;
            }
        }
    }
}

// A lead and a trail surrogate's bytes, joined, spell one code point; so the UTF-16 is
// the same as the pair's, and writing it back gives the four-byte form.
TEST(Wtf8, JoinedSurrogateHalvesReadAsThePair)
{
    const std::string joined = "\xED\xA0\xBD"
                               "\xED\xB8\x80";
    EXPECT_EQ(Utf16FromWtf8(joined), u"\U0001F600");
    EXPECT_EQ(Wtf8FromUtf16(Utf16FromWtf8(joined)), "\xF0\x9F\x98\x80");
}

TEST(Wtf8, BytesThatSpellNothingBecomeOneReplacementPerInvalidRun)
{
    struct Case {
        std::string wtf8;
        std::u16string utf16;
    };
    const std::vector<Case> cases = {
        {"\x80", u"\uFFFD"},
        {"a\xBF"
         "b",
         u"a\uFFFDb"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"}, // overlong "/"
        {"\xC1\xBF", u"\uFFFD\uFFFD"},
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"}, // overlong three-byte form
        {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xF5\x80", u"\uFFFD\uFFFD"},
        {"\xFF", u"\uFFFD"},
        {"\xE2\x82", u"\uFFFD"}, // cut short at the end
        {"\xE2\x82"
         "a",
         u"\uFFFDa"}, // cut short before ASCII
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\xF0\x9F\x98\xE2\x82\xAC", u"\uFFFD\u20AC"},
        {"\xC3", u"\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Hex(c.wtf8));
        EXPECT_EQ(Hex(Utf16FromWtf8(c.wtf8)), Hex(c.utf16));
    }
}

} // namespace
