#include "core/text/CaseFolding.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SimpleCaseFold, MapsEachCodePointToItsSimpleFold)
{
    struct Case {
        char32_t from, to;
    };
    const std::vector<Case> cases = {
        {U'A', U'a'},
        {U'a', U'a'},
        {U'0', U'0'},
        {U'@', U'@'},
        {U'\u00B5', U'\u03BC'}, // micro sign: the table's first entry past ASCII
        {U'\u00C9', U'\u00E9'},
        {U'\u00E9', U'\u00E9'},
        {U'\u03A3', U'\u03C3'},
        {U'\u03C2', U'\u03C3'}, // final sigma
        {U'\u1E9E', U'\u00DF'}, // capital sharp s, an S mapping
        {U'\u00DF', U'\u00DF'}, // only a full mapping ("ss")
        {U'\u0130', U'\u0130'}, // only Turkic and full mappings
        {U'\u212A', U'k'},      // Kelvin sign
        {U'\U00010400', U'\U00010428'},
        {U'\U0001E921', U'\U0001E943'}, // the table's last entry
        {U'\U0010FFFF', U'\U0010FFFF'},
        {char32_t{0x110000}, char32_t{0x110000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.from));
        EXPECT_EQ(static_cast<unsigned>(SimpleCaseFold(c.from)), static_cast<unsigned>(c.to));
    }
}

} // namespace
