#include "core/text/AccentFolding.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AccentFolding, BaseCharactersAndMarksFromTheDecompositions)
{
    struct Case {
        char32_t c, base;
        bool mark;
    };
    const std::vector<Case> cases = {
        {U'E', U'E', false},
        {U'\u00C0', U'A', false}, // the table's first entry
        {U'\u00C9', U'E', false},
        {U'\u00E9', U'e', false},
        {U'\u00C7', U'C', false},
        {U'\u01FB', U'a', false},      // a with ring above and acute: two marks
        {U'\u212B', U'A', false},      // Angstrom sign, through U+00C5
        {U'\u1E9B', U'\u017F', false}, // long s with dot above
        {U'\u00F8', U'\u00F8', false}, // no decomposition
        {U'\u00DF', U'\u00DF', false},
        {U'\u00C6', U'\u00C6', false},
        {U'\uAC01', U'\uAC01', false}, // a Hangul syllable decomposes to letters only
        {U'\uFB01', U'\uFB01', false}, // a compatibility decomposition (the fi ligature)
        {U'\u304C', U'\u304B', false}, // hiragana ga: ka with the voicing mark
        {U'\u0301', U'\u0301', true},
        {U'\u0308', U'\u0308', true},
        {U'\u0327', U'\u0327', true},
        {U'\u3099', U'\u3099', true},
        {U'\u094D', U'\u094D', false}, // a virama is no accent of any decomposition
        {U'\U0001D165', U'\U0001D165', true},
        {U'\U0010FFFF', U'\U0010FFFF', false},
        {char32_t{0x110000}, char32_t{0x110000}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.c));
        EXPECT_EQ(static_cast<unsigned>(BaseCharacter(c.c)), static_cast<unsigned>(c.base));
        EXPECT_EQ(IsCombiningMark(c.c), c.mark);
    }
}

} // namespace
