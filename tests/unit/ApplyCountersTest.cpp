/*
 * Checks how ApplyCounters replaces the %counter tokens of a format with numbers that grow with
 * the row. The tests expand a format for a row through Expand and compare the whole result. Tables
 * cover the token's syntax, the width cap and the 64-bit limits, while the last two tests build
 * long formats and their expected text side by side.
 */
#include "core/format/ApplyCounters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// ApplyCounters rewrites its string in place, so a copy keeps the caller's format intact for the
// next row.
std::string Expand(const std::string& format, std::int64_t row)
{
    std::string s = format;
    ApplyCounters(row, s);
    return s;
}

struct RowsCase {
    std::string format;
    std::string row0, row1, row10;
};

// The digits after %counter are the start, 0 when absent, and those after the dot the minimum
// width: "%counter7.3" on row 10 is 7 + 10 = 17, padded to "017". A dot with no digits after it
// means width 0, at which the value 0 prints as nothing.
TEST(ApplyCounters, FormatsOnRowsZeroOneAndTen)
{
    // An empty number can join its neighbours into a new token, which is expanded too. On row 0,
    // "%cou%co%counter.unter.nter.3" shrinks to "%cou%counter.nter.3", then to "%counter.3", and
    // ends as "000". On row 1 the digit 1 stays in between and no token forms.
    const std::vector<RowsCase> cases = {
        {"%counter", "0", "1", "10"},
        {"IMG%counter100", "IMG100", "IMG101", "IMG110"},
        {"%counter7.3", "007", "008", "017"},
        {"%counter.2", "00", "01", "10"},
        {"%counter5.", "5", "6", "15"},
        {"%counter.", "", "1", "10"},
        {"%counter0.0", "", "1", "10"},
        {"%counter1234.2", "1234", "1235", "1244"},
        {"A%counter1-%counter10.3B", "A1-010B", "A2-011B", "A11-020B"},
        {"%counter-5", "0-5", "1-5", "10-5"},
        {"%%counter3", "%3", "%4", "%13"},
        {"%Counter3", "%Counter3", "%Counter3", "%Counter3"},
        {"%cou%counter.nter", "0", "%cou1nter", "%cou10nter"},
        {"File %counter7.3 %s", "File 007 %s", "File 008 %s", "File 017 %s"},
        {"", "", "", ""},
        {"no tokens here %s", "no tokens here %s", "no tokens here %s", "no tokens here %s"},
        {"%counte", "%counte", "%counte", "%counte"},
        {"%counter0007", "7", "8", "17"},
        {"\xff%counter\x80",
         "\xff"
         "0\x80",
         "\xff"
         "1\x80",
         "\xff"
         "10\x80"},
        // Joined twice over by empty numbers, each join read with its own spec.
        {"%cou%co%counter.unter.nter.3", "000", "%cou%co1unter.nter.3", "%cou%co10unter.nter.3"},
        // A second dot: the whole run goes, Y is the digits right after the first dot.
        {"%counter1.2.3", "01", "02", "11"},
        {"%counter1..", "1", "2", "11"},
        {"%counter1.3.jpg", "001jpg", "002jpg", "011jpg"},
        {"%counter..5x", "x", "1x", "10x"},
        {"%counter.2.", "00", "01", "10"},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Expand(c.format, 0), c.row0);
        EXPECT_EQ(Expand(c.format, 1), c.row1);
        EXPECT_EQ(Expand(c.format, 10), c.row10);
    }
}

TEST(ApplyCounters, HelpExampleOnFirstThreeRows)
{
    // Rows count from 0, so the first name carries the start itself, 7.
    const std::vector<std::string> expected = {"File 007 %s", "File 008 %s", "File 009 %s"};
    for (std::int64_t row = 0; row < 3; ++row)
        EXPECT_EQ(Expand("File %counter7.3 %s", row), expected[static_cast<std::size_t>(row)]);
}

TEST(ApplyCounters, MinimumDigitsAreCappedAt512)
{
    // 511 zeros and the 1 make 512 characters, the widest padding expected.
    const std::string oneIn512 = std::string(511, '0') + "1";
    struct Case {
        std::string format;
        std::string expected;
    };
    // Widths past the cap must all give the same string, including those on either side of the
    // 32-bit limit and one too long for 64 bits. The last case shows that the width is a minimum:
    // 12345 at width 3 keeps its five digits.
    const std::vector<Case> cases = {
        {"%counter1.512", oneIn512},
        {"%counter1.513", oneIn512},
        {"%counter1.600", oneIn512},
        {"%counter1.2147483647", oneIn512},
        {"%counter1.2147483648", oneIn512},
        {"%counter1.99999999999999999999999", oneIn512},
        {"%counter1.511", std::string(510, '0') + "1"},
        {"%counter12345.3", "12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(Expand(c.format, 0), c.expected);
    }
}

TEST(ApplyCounters, LargeStartsSaturateAndSumsWrap)
{
    struct Case {
        std::string format;
        std::int64_t row;
        std::string expected;
    };
    // A start too large for a signed 64-bit number is held at 9223372036854775807. Adding the row
    // wraps instead: one more gives -9223372036854775808, two more -9223372036854775807.
    const std::vector<Case> cases = {
        {"%counter99999999999999999999", 0, "9223372036854775807"},
        {"%counter99999999999999999999", 1, "-9223372036854775808"},
        {"%counter9223372036854775807", 0, "9223372036854775807"},
        {"%counter9223372036854775808", 0, "9223372036854775807"},
        {"%counter9223372036854775806", 1, "9223372036854775807"},
        {"%counter9223372036854775807", 2, "-9223372036854775807"},
        {"%counter18446744073709551615", 0, "9223372036854775807"},
        // The sign is not a digit: 19 digits of the value plus 6 zeros make 25.
        {"%counter9223372036854775807.25", 1, "-0000009223372036854775808"},
        {"%counter9223372036854775807.3", 1, "-9223372036854775808"},
        {"%counter9223372036854775807.0", 2, "-9223372036854775807"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format + " row " + std::to_string(c.row));
        EXPECT_EQ(Expand(c.format, c.row), c.expected);
    }
}

TEST(ApplyCounters, ManyTokensInOneName)
{
    std::string format, expected;
    for (int i = 0; i < 2000; ++i) {
        format += "%counter" + std::to_string(i) + ".4_";
        const std::string v = std::to_string(i + 3);
        // The size is unsigned, so the test before the subtraction keeps it from wrapping for a
        // value of more than 4 digits. On row 3 the first token gives "0003_" and the last
        // "2002_".
        expected += std::string(v.size() < 4 ? 4 - v.size() : 0, '0') + v + "_";
    }
    EXPECT_EQ(Expand(format, 3), expected);
}

// A pasted format of 32 KB of counters 512 digits wide, half of them behind a "%cou...nter"
// that an empty number on row 0 joins into one more token.
TEST(ApplyCounters, PastedFormatOfWideCounters)
{
    // Row 0 makes the inner "%counter." empty and so joins the halves; row 7 keeps them apart.
    for (const std::int64_t row : {0, 7}) {
        SCOPED_TRACE(row);
        std::string format, expected;
        for (int i = 0; format.size() < 32768; ++i) {
            const std::string spec = std::to_string(i) + ".512_";
            const std::string v = std::to_string(i + row);
            const std::string wide = std::string(512 - v.size(), '0') + v + "_";
            format += "%counter" + spec;
            expected += wide;
            format += "%cou%counter.nter" + spec;
            // With start 5, row 0 turns "%cou%counter.nter5.512_" into "%counter5.512_", which
            // expands to the same wide number as the plain token before it. Row 7 leaves
            // "%cou7nter5.512_" as text.
            expected += row == 0 ? wide : "%cou" + std::to_string(row) + "nter" + spec;
        }
        EXPECT_EQ(Expand(format, row), expected);
    }
}

} // namespace
