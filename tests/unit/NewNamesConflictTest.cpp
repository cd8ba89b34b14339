#include "core/format/NewNamesConflict.h"
#include "core/format/ApplyCounters.h"
#include "core/format/FormatTokens.h"
#include "core/format/NameToken.h"
#include "core/format/PreviewRuns.h"
#include "core/text/NameCase.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A listed file: its folder, its present name and its extension.
struct File {
    std::string dir, name, ext;
};

FileTable Listed(const std::vector<File>& files)
{
    FileTable table;
    for (const File& f : files) {
        // Two listed files come to hold one name in one folder only through a rename (one
        // took a name that the other's failed rename never gave up): each is listed under a
        // name of its own and given its name as a pass gives it.
        FILESTRUCT r;
        r.strDir = f.dir;
        r.nID = table.nextId();
        r.strName = "listed as " + std::to_string(r.nID);
        r.strOrigName = f.name;
        r.strExt = f.ext;
        const int id = r.nID;
        EXPECT_TRUE(table.appendUnlessListed(std::move(r)));
        table.setName(static_cast<std::size_t>(table.indexOfId(id)), f.name);
    }
    return table;
}

struct Verdict {
    bool conflict;
    int namesMade; // how many rows had their new name brought up to date
};

// The verdict on a format over the table's records, record k shown at row k, each row's
// name brought up to date by the preview, as the dialog does.
Verdict VerdictOf(FileTable& files, const std::string& format)
{
    PreviewRuns runs;
    runs.start(format);
    int made = 0;
    const bool conflict = NewNamesConflict(files, format, static_cast<int>(files.size()), [&](int row) {
        runs.newNameOf(files, static_cast<std::size_t>(row), row);
        ++made;
    });
    return {conflict, made};
}

bool Conflicts(const std::string& format, const std::vector<File>& files)
{
    FileTable table = Listed(files);
    return VerdictOf(table, format).conflict;
}

struct Case {
    const char* why;
    std::string format;
    std::vector<File> files;
    bool conflict;
};

// A format with "%name" has every row's name made and compared, so these cases reach the
// names themselves; the others are settled by the format.
TEST(NewNamesConflict, TwoNamesMeetInOneFolderWithOneExtensionAndAStringTokenEach)
{
    const std::vector<Case> cases = {
        {"same folder, name, extension and token",
         "%name %s",
         {{"/d/", "Photo", "jpg"}, {"/d/", "Photo", "jpg"}},
         true},
        {"equal names without token", "%name", {{"/d/", "Photo", "jpg"}, {"/d/", "Photo", "jpg"}}, false},
        {"names differ", "%name %s", {{"/d/", "Photo 1", "jpg"}, {"/d/", "Photo 2", "jpg"}}, false},
        {"folders differ", "%name %s", {{"/d/", "Photo", "jpg"}, {"/e/", "Photo", "jpg"}}, false},
        {"extensions differ", "%name %s", {{"/d/", "Photo", "jpg"}, {"/d/", "Photo", "png"}}, false},
        {"folder case differs", "%name %s", {{"/D/", "Photo", "jpg"}, {"/d/", "Photo", "jpg"}}, false},
        {"%S is no token", "%name%S", {{"/d/", "", "jpg"}, {"/d/", "", "jpg"}}, false},
        {"token after a percent", "%name%%s", {{"/d/", "", ""}, {"/d/", "", ""}}, true},
        {"name is only the token", "%name%s", {{"/d/", "", ""}, {"/d/", "", ""}}, true},
        {"empty names", "%name", {{"/d/", "", ""}, {"/d/", "", ""}}, false},
        {"bytes between % and s", "%namex%\xffs", {{"/d/", "", ""}, {"/d/", "", ""}}, false},
        // The names the files will really have, their present names put in.
        {"present names that differ", "%name %s", {{"/d/", "a", "txt"}, {"/d/", "b", "txt"}}, false},
        {"names that meet", "%name%counter.%s", {{"/d/", "x1", "txt"}, {"/d/", "x", "txt"}}, true},
        {"names that meet in other folders", "%name%counter.%s", {{"/d/", "x1", "txt"}, {"/e/", "x", "txt"}}, false},
        {"names that meet with other extensions",
         "%name%counter.%s",
         {{"/d/", "x1", "txt"}, {"/d/", "x", "jpg"}},
         false},
        {"a %s of a present name is no token", "%name", {{"/d/", "x%s", "txt"}, {"/d/", "x%s", "txt"}}, false},
        // Without counters every name is the format itself.
        {"one name for two files of one folder", "Photo %s", {{"/d/", "a", "jpg"}, {"/d/", "b", "jpg"}}, true},
        {"one name for files of two folders", "Photo %s", {{"/d/", "a", "jpg"}, {"/e/", "b", "jpg"}}, false},
        {"one name without token", "Photo %S", {{"/d/", "a", "jpg"}, {"/d/", "b", "jpg"}}, false},
        {"counters that tell rows apart", "%counter %s", {{"/d/", "a", "jpg"}, {"/d/", "b", "jpg"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Conflicts(c.format, c.files), c.conflict);
        // Without counters a row's place does not change its name.
        if (!HasCounter(c.format)) {
            EXPECT_EQ(Conflicts(c.format, {c.files[1], c.files[0]}), c.conflict);
        }
    }
}

// New names that differ in letter case alone collide where the platform's file names
// ignore case (Windows), and are two names elsewhere.
TEST(NewNamesConflict, LetterCaseCountsAsThePlatformsFileNamesDo)
{
    struct CaseCase {
        File a, b;
        bool posix, windows;
        const char* why;
    };
    const std::vector<CaseCase> cases = {
        {{"/d/", "photo", "jpg"}, {"/d/", "Photo", "jpg"}, false, true, "name case differs"},
        {{"/d/", "Photo", "JPG"}, {"/d/", "Photo", "jpg"}, false, true, "extension case differs"},
        {{"/d/", "\xc3\x89t\xc3\xa9", ""},
         {"/d/", "\xc3\xa9T\xc3\x89", ""},
         false,
         true,
         "accented letters differ in case"},
        {{"/d/", "\xc3\xa9", ""}, {"/d/", "e", ""}, false, false, "accents still count"},
        {{"/d/", "photo", "jpg"}, {"/d/", "Photo", "png"}, false, false, "extensions differ"},
    };
    for (const CaseCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Conflicts("%name %s", {c.a, c.b}), kNamesIgnoreCase ? c.windows : c.posix);
    }
}

TEST(NewNamesConflict, FewerThanTwoRowsNeverConflict)
{
    for (const std::string format : {"%s", "%name %s", "%counter. %s"}) {
        SCOPED_TRACE(format);
        EXPECT_FALSE(Conflicts(format, {}));
        EXPECT_FALSE(Conflicts(format, {{"/d/", "a", ""}}));
    }
}

TEST(NewNamesConflict, FindsPairFarApartAmongManyRows)
{
    std::vector<File> files;
    for (int i = 0; i < 100000; ++i)
        files.push_back({"/d/", "Photo " + std::to_string(i), "jpg"});
    FileTable table = Listed(files);
    EXPECT_FALSE(VerdictOf(table, "%name %s").conflict);
    // A file renamed onto the name that another listed file has just given up.
    FILESTRUCT renamed = table[3];
    renamed.strName = "Photo renamed";
    renamed.nID = table.nextId();
    ASSERT_TRUE(table.appendUnlessListed(std::move(renamed)));
    table.setName(table.size() - 1, table[3].strName);
    EXPECT_TRUE(VerdictOf(table, "%name %s").conflict);
}

// A removed record leaves a gap in the table until the gaps are closed: the name it was
// to have meets no one.
TEST(NewNamesConflict, ARemovedRecordOfATableConflictsNoMore)
{
    FileTable files = Listed({{"/d/", "a", "jpg"}, {"/d/", "a", "jpg"}, {"/d/", "b", "jpg"}});
    const std::string format = "%name %s";
    ASSERT_TRUE(VerdictOf(files, format).conflict);
    files.removeAt(1);
    ASSERT_EQ(files.slotCount(), 3u);
    ASSERT_EQ(files[1].nID, 0);
    const std::size_t recordOfRow[] = {0, 2};
    PreviewRuns runs;
    runs.start(format);
    EXPECT_FALSE(NewNamesConflict(files, format, 2, [&](int row) { runs.newNameOf(files, recordOfRow[row], row); }));
}

// Every pair of rows tested one by one, as the rule reads: the format's names with the
// row's counters, both still holding "%s", the same once the present names are in.
bool AnyPairConflicts(const std::string& format, const std::vector<File>& files)
{
    std::vector<std::string> names;
    for (std::size_t row = 0; row < files.size(); ++row) {
        names.push_back(format);
        ApplyCounters(static_cast<std::int64_t>(row), names.back());
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j)
            if (names[i].find("%s") != std::string::npos && names[j].find("%s") != std::string::npos
                && files[i].dir == files[j].dir && SameFileName(files[i].ext, files[j].ext)
                && SameFileName(WithPresentName(names[i], files[i].name), WithPresentName(names[j], files[j].name)))
                return true;
    return false;
}

TEST(NewNamesConflict, AgreesWithPairwiseScanOnRandomLists)
{
    const std::vector<std::string> formats = {"x",           "x %s",  "X %s",        "%s",
                                              "y%s",         "",      "%name %s",    "%name%counter.%s",
                                              "%counter.%s", "%name", "%counter1%s", "%name%S"};
    const std::vector<std::string> dirs = {"/a/", "/A/", "/b/"};
    const std::vector<std::string> names = {"x", "X", "x1", "%s", ""};
    const std::vector<std::string> exts = {"", "jpg", "JPG"};
    std::mt19937 rng(7);
    int conflicting = 0;
    for (int round = 0; round < 2000; ++round) {
        const std::string& format = formats[rng() % formats.size()];
        std::vector<File> files;
        const std::size_t n = rng() % 12;
        for (std::size_t i = 0; i < n; ++i)
            files.push_back({dirs[rng() % dirs.size()], names[rng() % names.size()], exts[rng() % exts.size()]});
        const bool expected = AnyPairConflicts(format, files);
        conflicting += expected;
        ASSERT_EQ(Conflicts(format, files), expected) << "round " << round << ", format " << format;
    }
    // Both answers must have been exercised for the comparison to mean anything.
    EXPECT_GT(conflicting, 100);
    EXPECT_LT(conflicting, 1900);
}

// A keystroke costs only the rows on screen where the format settles the verdict: no row's
// name is made where the format has no counter and no "%name", or where its counters are
// sure to tell every row apart; each such case here also checks that claim against the
// names themselves.
TEST(NewNamesConflict, NamesAreMadeOnlyWhereTheFormatCannotSettleIt)
{
    struct SettleCase {
        std::string format;
        int rows;
        bool namesMade;
    };
    const std::vector<SettleCase> cases = {
        {"Photo %s", 100, false},            // no counter: every name the same
        {"File %counter7.3 %s", 100, false}, //
        {"%counter", 100, false},            // "0" on the top row: not empty
        {"%counter.", 100, true},            // empty on the top row
        {"%counter0.0 %s", 100, true},       //
        {"%counter.0", 100, true},           //
        {"%counter1.0", 100, false},         // starts at 1: never empty
        {"%counter.1", 100, false},          // "0": one digit at least
        {"%cou%counter.nter", 100, true},    // the empty number joins a token
        {"a%counter1-%counter.%s", 50, true},
        {"%counter9223372036854775807", 1, false},
        {"%counter9223372036854775807", 2, true}, // the second row wraps
        {"%counter9223372036854775806", 2, false},
        {"%counter99999999999999999999", 1, false}, // saturates at the largest number
        {"%name %counter1", 100, true},             // every name its own
    };
    for (const SettleCase& c : cases) {
        SCOPED_TRACE(c.format + " over " + std::to_string(c.rows));
        std::vector<File> files;
        for (int row = 0; row < c.rows; ++row)
            files.push_back({"/d/", "f" + std::to_string(row), "jpg"});
        FileTable table = Listed(files);
        const Verdict verdict = VerdictOf(table, c.format);
        EXPECT_EQ(verdict.namesMade, c.namesMade ? c.rows : 0);
        if (c.namesMade || !HasCounter(c.format))
            continue;
        EXPECT_FALSE(verdict.conflict);
        std::set<std::string> names;
        for (int row = 0; row < c.rows; ++row) {
            std::string name = c.format;
            ApplyCounters(row, name);
            names.insert(name);
        }
        EXPECT_EQ(names.size(), static_cast<std::size_t>(c.rows));
    }
}

} // namespace
