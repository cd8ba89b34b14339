#include "Grammar.h"
#include <QString>
#include <algorithm>

namespace {

// Pieces of names: blanks, dots, no extension, leading dots, letters that differ only in
// case, UTF-8, bytes that are not UTF-8, text that looks like a token, and backslashes,
// which are no separators here.
const std::vector<std::string> kBases = {
    "a",  "A",           "photo",       "Photo",    "PHOTO",        "x y",  " lead", "trail ",
    "",   "caf\xc3\xa9", "Caf\xc3\x89", "\xff\xfe", "bad\x80",      "a.b",  "..",    "...",
    "%s", "%counter1",   "IMG_001",     "-",        "\xe2\x82\xac", "a\\b", "\\",    "README"};
const std::vector<std::string> kExts = {"", "txt", "TXT", "jpg", "gz", "tar.gz", "\xff"};
const std::vector<std::string> kFolderNames = {"d",           "D",    "sub", "Sub", "x y", ".hid",
                                               "caf\xc3\xa9", "\xfe", "a.b", "n",   "b\\s"};

// Counter specs at the edges: none, no start, no width, zero width, the largest start
// (which wraps past the top), widths past what a name can hold, a second dot.
const std::vector<std::string> kCounterSpecs = {
    "", "1", "0.0", ".", "5.", ".3", "007", "1.2.3", "1.600", "9223372036854775807", "9223372036854775806.2"};
const std::vector<std::string> kAnswerTexts = {"",     "x",        "%s",  "a%s", "/", "..", "../",
                                               "sub/", "\xc3\xa9", "A B", "%",   ".", "d"};
const std::string kLetters = "abABxs c.-%1\\";

std::string Literal(Rng& rng)
{
    std::string text;
    for (int i = rng.Int(1, 4); i > 0; --i) {
        if (rng.Chance(0.1))
            text += "\xc3\xa9";
        else
            text += kLetters[static_cast<std::size_t>(rng.Int(0, static_cast<int>(kLetters.size()) - 1))];
    }
    return text;
}

// A base name of the set-up's files, which a format can only type in UTF-8.
std::string UsedBase(Rng& rng)
{
    for (;;) {
        const std::string& base = rng.Pick(kBases);
        if (QString::fromUtf8(base.data(), static_cast<qsizetype>(base.size())).toUtf8().toStdString() == base)
            return base;
    }
}

} // namespace

// A format from the grammar: counters, "%s", "%name", "/", "..", literal text; possibly empty.
std::string FormatText(Rng& rng, int dotsLeft)
{
    static const std::vector<std::string> kRenumbering = {"IMG_%counter",  "IMG_%counter0", "IMG_%counter1",
                                                          "IMG_%counter2", "IMG_%counter3", "%name"};
    if (rng.Chance(0.2))
        return rng.Pick(kRenumbering);
    for (;;) {
        std::string format;
        for (int i = rng.Int(0, 4); i > 0; --i) {
            switch (rng.Int(0, 7)) {
            case 0:
                format += "%counter" + rng.Pick(kCounterSpecs);
                break;
            case 1:
                format += "%s";
                break;
            case 2:
                format += "/";
                break;
            case 3:
                format += "..";
                break;
            case 4:
                format += UsedBase(rng);
                break; // names that are taken already
            case 5:
                format += "%name";
                break;
            default:
                format += Literal(rng);
                break;
            }
        }
        if (DotsIn(format) <= dotsLeft)
            return format;
    }
}

std::string FileName(Rng& rng)
{
    for (;;) {
        std::string name = rng.Pick(kBases);
        const std::string ext = rng.Pick(kExts);
        if (!ext.empty())
            name += "." + ext;
        else if (rng.Chance(0.2))
            name += "."; // a trailing dot: another file than the name without it ("...." too)
        if (!name.empty() && name != "." && name != "..")
            return name;
    }
}

std::string FolderName(Rng& rng)
{
    return rng.Pick(kFolderNames);
}

std::string AnswerText(Rng& rng)
{
    return rng.Chance(0.7) ? rng.Pick(kAnswerTexts) : Literal(rng);
}

int DotsIn(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '.'));
}
