/*
 * Checks when two planned file names collide, first for a pair of records and then for whole
 * lists. Two records conflict when folder, new name and extension agree and the new names hold the
 * string token; letter case in names and extensions follows the platform, while in folders it
 * always counts. The list check must give the answer that testing every pair would give. A further
 * variant puts each record's present name in for "%name" before comparing, and it also takes a
 * table with gaps.
 */
#include "core/format/IsConflict.h"
#include "core/text/NameCase.h"

#include <gtest/gtest.h>

#include <random>

namespace {

FILESTRUCT Rec(std::string dir, std::string newName, std::string ext)
{
    FILESTRUCT r;
    r.strDir = std::move(dir);
    r.strNewName = std::move(newName);
    r.strExt = std::move(ext);
    // The present name is the same in every record built here, so a differing verdict must come
    // from the folder, new name or extension. Tests that need present names set them afterwards.
    r.strName = "unused";
    return r;
}

struct PairCase {
    FILESTRUCT a, b;
    bool conflict;
    const char* why;
};

TEST(IsConflict, AllFiveTestsMustHold)
{
    const std::vector<PairCase> cases = {
        {Rec("/d/", "Photo %s", "jpg"), Rec("/d/", "Photo %s", "jpg"), true, "same folder, name, ext, token"},
        {Rec("/d/", "Photo", "jpg"), Rec("/d/", "Photo", "jpg"), false, "equal names without token"},
        {Rec("/d/", "Photo 1 %s", "jpg"), Rec("/d/", "Photo 2 %s", "jpg"), false, "names differ"},
        {Rec("/d/", "Photo %s", "jpg"), Rec("/e/", "Photo %s", "jpg"), false, "folders differ"},
        {Rec("/d/", "Photo %s", "jpg"), Rec("/d/", "Photo %s", "png"), false, "extensions differ"},
        {Rec("/D/", "Photo %s", "jpg"), Rec("/d/", "Photo %s", "jpg"), false, "folder case differs"},
        {Rec("/d/", "%S", "jpg"), Rec("/d/", "%S", "jpg"), false, "%S is no token"},
        {Rec("/d/", "%%s", ""), Rec("/d/", "%%s", ""), true, "token after a percent"},
        {Rec("/d/", "%s", ""), Rec("/d/", "%s", ""), true, "name is only the token"},
        {Rec("/d/", "", ""), Rec("/d/", "", ""), false, "empty names"},
        {Rec("/d/", "x%\xffs", ""), Rec("/d/", "x%\xffs", ""), false, "bytes between % and s"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(IsConflict(c.a, c.b), c.conflict);
        // The rule must not depend on which record comes first; the pairwise scan further down
        // tests each pair in one order only.
        EXPECT_EQ(IsConflict(c.b, c.a), c.conflict);
        EXPECT_EQ(HasConflict(std::vector<FILESTRUCT>{c.a, c.b}), c.conflict);
    }
}

// New names that differ in letter case alone collide where the platform's file names
// ignore case (Windows), and are two names elsewhere.
TEST(IsConflict, LetterCaseCountsAsThePlatformsFileNamesDo)
{
    struct CaseCase {
        FILESTRUCT a, b;
        bool posix, windows;
        const char* why;
    };
    const std::vector<CaseCase> cases = {
        {Rec("/d/", "photo %s", "jpg"), Rec("/d/", "Photo %s", "jpg"), false, true, "name case differs"},
        {Rec("/d/", "Photo %s", "JPG"), Rec("/d/", "Photo %s", "jpg"), false, true, "extension case differs"},
        {Rec("/d/", "\xc3\x89t\xc3\xa9 %s", ""), Rec("/d/", "\xc3\xa9T\xc3\x89 %s", ""), false, true,
         "accented letters differ in case"},
        {Rec("/d/", "\xc3\xa9 %s", ""), Rec("/d/", "e %s", ""), false, false, "accents still count"},
        {Rec("/d/", "photo %s", "jpg"), Rec("/d/", "Photo %s", "png"), false, false, "extensions differ"},
    };
    for (const CaseCase& c : cases) {
        SCOPED_TRACE(c.why);
        // Both expectations are listed, but only the one for the platform the test is built on is
        // checked.
        const bool expected = kNamesIgnoreCase ? c.windows : c.posix;
        EXPECT_EQ(IsConflict(c.a, c.b), expected);
        EXPECT_EQ(HasConflict(std::vector<FILESTRUCT>{c.a, c.b}), expected);
        FILESTRUCT a = c.a;
        FILESTRUCT b = c.b;
        // The present names also differ in case alone, so putting them in must not change the
        // verdict. "X photo %s" and "x Photo %s" meet where case is ignored and stay apart
        // elsewhere.
        a.strName = "X";
        b.strName = "x";
        a.strNewName = "%name " + a.strNewName;
        b.strNewName = "%name " + b.strNewName;
        EXPECT_EQ(HasConflictWithPresentNames(std::vector<FILESTRUCT>{a, b}), expected);
    }
}

TEST(HasConflict, FewerThanTwoRecordsNeverConflict)
{
    EXPECT_FALSE(HasConflict({}));
    // The new name holds the token, so only the want of a second record keeps this from being a
    // conflict.
    EXPECT_FALSE(HasConflict(std::vector<FILESTRUCT>{Rec("/d/", "%s", "")}));
}

TEST(HasConflict, FindsPairFarApartAmongManyRecords)
{
    std::vector<FILESTRUCT> recs;
    for (int i = 0; i < 100000; ++i)
        recs.push_back(Rec("/d/", "Photo " + std::to_string(i) + " %s", "jpg"));
    EXPECT_FALSE(HasConflict(recs));
    // Repeats the new name of the record at index 3, so the pair lies at 3 and 100000, almost the
    // whole list apart.
    recs.push_back(Rec("/d/", "Photo 3 %s", "jpg"));
    EXPECT_TRUE(HasConflict(recs));
}

// A removed record leaves a gap in the table until the gaps are closed: the name it was
// to have meets no one.
TEST(HasConflict, ARemovedRecordOfATableConflictsNoMore)
{
    FileTable files;
    for (int id = 1; id <= 3; ++id) {
        FILESTRUCT r = Rec("/d/", "", "jpg");
        // Present names f1, f2 and f3 keep the three records distinct within one folder.
        r.strName = "f" + std::to_string(id);
        r.nID = id;
        ASSERT_TRUE(files.appendUnlessListed(std::move(r)));
    }
    files.setNewName(0, "Photo %s", 1);
    files.setNewName(1, "Photo %s", 1);
    // With its present name put in, this one becomes "f3 %s", so the records at 0 and 1 are the
    // only pair that meets.
    files.setNewName(2, "%name %s", 1);
    EXPECT_TRUE(HasConflictWithPresentNames(files));
    files.removeAt(1);
    // Three slots for two remaining records show that the gap is still there, so the next check
    // really has to pass over it.
    ASSERT_EQ(files.slotCount(), 3u);
    EXPECT_FALSE(HasConflictWithPresentNames(files));
}

// Every pair tested one by one, as the slow scan would.
bool AnyPairConflicts(const std::vector<FILESTRUCT>& recs)
{
    // Starting j at i + 1 tests each pair once and never a record against itself; lists of none or
    // one give false.
    for (std::size_t i = 0; i < recs.size(); ++i)
        for (std::size_t j = i + 1; j < recs.size(); ++j)
            if (IsConflict(recs[i], recs[j]))
                return true;
    return false;
}

TEST(HasConflict, AgreesWithPairwiseScanOnRandomLists)
{
    // The pools are small so that equal records turn up often. They mix names with and without the
    // token, and spellings that differ in case alone.
    const std::vector<std::string> dirs = {"/a/", "/A/", "/b/"};
    const std::vector<std::string> names = {"x", "x %s", "X %s", "%s", "y%s", ""};
    const std::vector<std::string> exts = {"", "jpg", "JPG"};
    std::mt19937 rng(7);
    int conflicting = 0;
    for (int round = 0; round < 2000; ++round) {
        std::vector<FILESTRUCT> recs;
        // Gives 0 to 11 records, so empty and single-record lists are covered too.
        const std::size_t n = rng() % 12;
        for (std::size_t i = 0; i < n; ++i)
            recs.push_back(Rec(dirs[rng() % dirs.size()], names[rng() % names.size()], exts[rng() % exts.size()]));
        const bool expected = AnyPairConflicts(recs);
        // A true verdict adds 1, which makes this the number of rounds with a conflict.
        conflicting += expected;
        ASSERT_EQ(HasConflict(recs), expected) << "round " << round;
    }
    // Both answers must have been exercised for the comparison to mean anything.
    EXPECT_GT(conflicting, 100);
    EXPECT_LT(conflicting, 1900);
}

} // namespace
