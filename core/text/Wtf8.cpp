/*
 * Converts names between WTF-8 bytes and UTF-16 units, one sequence or unit at a time. Reading
 * bytes, SequenceLength and SecondByteFits reject malformed input before anything is decoded, and
 * each rejected stretch becomes U+FFFD. Writing bytes cannot fail, because a surrogate without its
 * partner is encoded like any other unit.
 */
#include "core/text/Wtf8.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The range the second byte of a sequence may take after its first byte (Unicode's
// table of well-formed UTF-8, widened to let surrogates through after 0xED).
bool SecondByteFits(unsigned char first, unsigned char second)
{
    // After 0xE0 or 0xF0 a lower second byte would be an overlong form; after 0xF4 a higher one
    // would pass U+10FFFF.
    if (first == 0xE0)
        return second >= 0xA0 && second <= 0xBF;
    if (first == 0xF0)
        return second >= 0x90 && second <= 0xBF;
    if (first == 0xF4)
        return second >= 0x80 && second <= 0x8F;
    return IsContinuation(second);
}

// How many bytes a sequence starting with this byte has, or 0 where no sequence starts.
int SequenceLength(unsigned char first)
{
    if (first < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so they start nothing.
    if (first >= 0xC2 && first <= 0xDF)
        return 2;
    if (first >= 0xE0 && first <= 0xEF)
        return 3;
    if (first >= 0xF0 && first <= 0xF4)
        return 4;
    return 0;
}

void AppendCodePoint(std::u16string& out, char32_t c)
{
    // A surrogate decoded from three bytes also goes out here as one unit, so a lead and a trail
    // in a row form a pair.
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

void AppendBytes(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsLeadSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::u16string Utf16FromWtf8(std::string_view wtf8)
{
    std::u16string out;
    // No sequence yields more units than it has bytes, so this is enough.
    out.reserve(wtf8.size());
    std::size_t i = 0;
    while (i < wtf8.size()) {
        const auto first = static_cast<unsigned char>(wtf8[i]);
        const int length = SequenceLength(first);
        if (length == 1) {
            out.push_back(first);
            ++i;
            continue;
        }
        // Take the bytes that still fit; a sequence cut short is one U+FFFD for all of it.
        int taken = 1;
        // A byte that starts nothing skips the loop and is replaced alone.
        bool fits = length != 0;
        while (fits && taken < length && i + taken < wtf8.size()) {
            const auto next = static_cast<unsigned char>(wtf8[i + taken]);
            fits = taken == 1 ? SecondByteFits(first, next) : IsContinuation(next);
            if (fits)
                ++taken;
        }
        if (!fits || taken < length) {
            out.push_back(kReplacement);
            // The byte that did not fit is not skipped but read again as a possible start: E2 82
            // 41 gives U+FFFD, then "A".
            i += taken;
            continue;
        }
        // The shift leaves the first byte's payload: five bits for length 2, four for 3, three for
        // 4.
        char32_t c = first & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(wtf8[i + k]) & 0x3F);
        AppendCodePoint(out, c);
        i += length;
    }
    return out;
}

std::string Wtf8FromUtf16(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        // The bounds check comes before the look at the next unit, so a lead surrogate at the very
        // end counts as lone.
        if (IsLeadSurrogate(unit) && i + 1 < utf16.size() && IsTrailSurrogate(utf16[i + 1])) {
            AppendBytes(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendBytes(out, unit);
        }
    }
    return out;
}
