#include "core/text/NaturalOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

// Each pair is in natural order: first before second, and not the other way round.
TEST(NaturalOrder, PairsInOrder)
{
    const std::vector<std::pair<std::string, std::string>> pairs = {
        // Digit runs by value.
        {"IMG_2", "IMG_10"},
        {"IMG_9.jpg", "IMG_10.jpg"},
        {"2", "10"},
        {"x9z", "x10a"},
        {"a1b2", "a1b10"},
        // Leading zeros do not count; what follows decides, then the exact bytes.
        {"IMG_9", "IMG_0010"},
        {"IMG_00", "IMG_1"},
        {"IMG_2a", "IMG_02b"},
        {"IMG_02", "IMG_2"},
        {"IMG_0", "IMG_00"},
        // Runs too long for 64 bits, and digit counts past one base-255 digit.
        {"n18446744073709551615", "n18446744073709551616"},
        {std::string(25, '9'), "1" + std::string(25, '0')},
        {std::string(400, '0') + "5", "6"},
        {std::string(254, '9'), "1" + std::string(254, '0')},
        {std::string(255, '9'), "1" + std::string(255, '0')},
        {"1" + std::string(299, '0'), "2" + std::string(299, '0')},
        // A number sorts where '0' does among other characters.
        {"a-1", "a1"},
        {"a.txt", "a1.txt"},
        {"a 9", "a0"},
        {"a1", "a_1"},
        {"a9", "aa"},
        {"a9", "aé"},
        {"file9", "file\uff11"}, // a fullwidth digit is a character
        // Letter case folded, ASCII and beyond; the exact bytes break the tie.
        {"alpha", "Zeta"},
        {"apple", "Banana"},
        {"A", "a"},
        {"éa", "Éb"},
        {"É", "é"},
        // Accents folded as Unicode's decompositions tell them; the exact bytes break the tie.
        {"Eagle.jpg", "Été.jpg"},
        {"Été.jpg", "Fig.jpg"},
        {"Été.jpg", "Spring.jpg"},
        {"etat", "Été"},
        {"Ete", "Été"},
        {"E\u0301te", "Été"}, // decomposed: the combining accent counts for nothing but the tie
        {"été", "ETF"},
        {"Ångström", "Angus"},
        {"\u212b", "B"}, // Angstrom sign
        {"Ça", "cb"},
        {"Éclair", "zebra"},
        {"ǻ", "b"},   // two accents
        {"z", "ø"},   // a letter of its own, with no decomposition, stays where its code point is
        {"가", "각"}, // Hangul syllables are letters, not accented jamo
        {"ςa", "Σb"},
        {"σa", "ςb"},
        {"Σa", "σb"},
        {"ẞa", "ßb"},
        {"ß", "ẞ"},
        {"ssb", "ßa"},     // simple folding: "ß" is not "ss"
        {"\u212aa", "kb"}, // Kelvin sign
        {"\u0130", "j"},   // capital I with a dot: the dot is an accent
        {"i", "\u0130"},   // no Turkic folding: level with i, the bytes decide
        // Prefixes.
        {"", "a"},
        {"IMG", "IMG1"},
        {"IMG", "IMG_1"},
        {"a", "a0"},
        {"a", "A0"},
        {"a", "Ab"},
        {"ab", "abc"},
        // Hidden files.
        {".", ".."},
        {".bashrc", "a"},
        {".profile", "Makefile"},
        {".9", ".10"},
        {".Hidden", ".hidden"},
        // Not UTF-8: bytes unfolded, digit runs still numbers.
        {"B\xff", "a\xff"},
        {"\xff"s + "9", "\xff"s + "10"},
        {"Z\xc3", "a\xc3"},                         // cut short
        {"Z\xc0\xaf", "a\xc0\xaf"},                 // overlong
        {"Z\xed\xa0\x80", "a\xed\xa0\x80"},         // surrogate
        {"Z\xf4\x90\x80\x80", "a\xf4\x90\x80\x80"}, // past U+10FFFF
        {"aé", "Zé"},                               // valid, so folded
        {"É", "\xc3\x8a\xff"},                      // against the fold of "É", plain e
        // Control bytes, 0x00 among them.
        {"a", "a\0"s},
        {"a\0"s, "a\x01"},
        {"a\x01", "a\x02"},
        {"a\0z"s, "a\x01"s + "a"},
        {"a\0"s, "a0"},
    };
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(testing::PrintToString(a) + " < " + testing::PrintToString(b));
        EXPECT_TRUE(NaturalLess(a, b));
        EXPECT_FALSE(NaturalLess(b, a));
    }
}

std::vector<std::string> GeneratedNames(std::size_t count)
{
    const std::vector<std::string> pieces = {"a",      "A",  "b", "Z", "é",    "É",    "ß",      "e",
                                             "\u0301", "E",  "ẞ", "ς", "σ",    "Σ",    "\u212a", "k",
                                             "0",      "00", "1", "2", "9",    "10",   "007",    "18446744073709551616",
                                             "_",      ".",  "-", " ", "\xff", "\xc3", "\0"s,    "\x01"};
    std::mt19937 random(9);
    std::uniform_int_distribution<std::size_t> length(0, 6), piece(0, pieces.size() - 1);
    std::vector<std::string> names(count);
    for (std::string& name : names)
        for (std::size_t n = length(random); n > 0; --n)
            name += pieces[piece(random)];
    return names;
}

TEST(NaturalOrder, IsAStrictTotalOrderThatKeysReproduce)
{
    const std::vector<std::string> names = GeneratedNames(300);
    for (const std::string& a : names) {
        EXPECT_FALSE(NaturalLess(a, a)) << testing::PrintToString(a);
        for (const std::string& b : names) {
            if (a == b)
                continue;
            // Exactly one of two different names comes first.
            EXPECT_NE(NaturalLess(a, b), NaturalLess(b, a))
                << testing::PrintToString(a) << " " << testing::PrintToString(b);
        }
    }

    std::mt19937 random(3);
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    int chains = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string& a = names[pick(random)];
        const std::string& b = names[pick(random)];
        const std::string& c = names[pick(random)];
        if (NaturalLess(a, b) && NaturalLess(b, c)) {
            ++chains;
            EXPECT_TRUE(NaturalLess(a, c));
        }
    }
    EXPECT_GT(chains, 100);

    std::vector<std::string> byLess = names;
    std::sort(byLess.begin(), byLess.end(), NaturalLess);
    std::vector<std::pair<std::string, std::string>> keyed;
    for (const std::string& name : names)
        keyed.emplace_back(NaturalSortKey(name), name);
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> byKey;
    for (const auto& entry : keyed)
        byKey.push_back(entry.second);
    EXPECT_EQ(byKey, byLess);
}

} // namespace
