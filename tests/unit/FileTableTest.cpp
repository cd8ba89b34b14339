#include "core/listing/FileTable.h"
#include "core/text/NameCase.h"
#include "core/text/PathText.h"

#include <gtest/gtest.h>
#include <numeric>
#include <type_traits>
#include <utility>

namespace {

FILESTRUCT Record(int id, std::string dir, std::string name, std::string ext)
{
    FILESTRUCT r;
    r.strDir = std::move(dir);
    r.strName = std::move(name);
    r.strExt = std::move(ext);
    r.strOrigName = r.strName;
    r.nID = id;
    return r;
}

// "f7", "/d3/": built by appending, which GCC 12's -Wrestrict does not misread at -O2.
std::string Numbered(const char* prefix, int i, const char* suffix = "")
{
    std::string s = prefix;
    s += std::to_string(i);
    s += suffix;
    return s;
}

// Appends a record the way adding a file does: the next id, and no duplicate.
bool Add(FileTable& t, const std::string& dir, const std::string& name, const std::string& ext)
{
    return t.appendUnlessListed(Record(t.nextId(), dir, name, ext));
}

TEST(FileTable, NextIdIsSmallestFreeFromCountPlusOne)
{
    struct Case {
        std::vector<int> held;
        int expected;
    };
    const std::vector<Case> cases = {
        {{}, 1}, {{1}, 2}, {{1, 3}, 4}, {{4, 3}, 5}, {{2}, 3}, {{7}, 2}, {{5, 6}, 3}, {{3, 4, 5}, 6}, {{1, 2, 3}, 4},
    };
    for (const Case& c : cases) {
        FileTable t;
        std::string trace = "held";
        for (int id : c.held) {
            ASSERT_TRUE(t.appendUnlessListed(Record(id, "/d/", Numbered("f", id), "x")));
            trace += Numbered(" ", id);
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(t.nextId(), c.expected);
    }
}

TEST(FileTable, IdsAfterRemovalAndClear)
{
    FileTable t;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(Add(t, "/d/", Numbered("f", i), "x"));
    // ids 1..5; removing id 2 leaves four records, so the search starts at 5 and
    // finds 6: the freed id is not reused below the count.
    t.removeAt(1);
    EXPECT_EQ(t.nextId(), 6);
    t.removeAt(static_cast<std::size_t>(t.indexOfId(5)));
    EXPECT_EQ(t.nextId(), 5);
    t.clear();
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(t.nextId(), 1);
    EXPECT_EQ(t.indexOfId(1), -1);
    EXPECT_FALSE(t.containsEntry(Record(9, "/d/", "f0", "x")));
}

TEST(FileTable, IndexOfIdFollowsRemovals)
{
    FileTable t;
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(Add(t, "/d/", Numbered("f", i), ""));
    t.removeAt(2); // id 3
    // An index taken before a removal still names its record.
    EXPECT_EQ(t[static_cast<std::size_t>(t.indexOfId(6))].strName, "f5");
    t.removeAt(0); // id 1
    const std::vector<int> remaining = {2, 4, 5, 6};
    ASSERT_EQ(t.size(), remaining.size());
    t.closeGaps();
    ASSERT_EQ(t.slotCount(), remaining.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        EXPECT_EQ(t[i].nID, remaining[i]);
        EXPECT_EQ(t.indexOfId(remaining[i]), static_cast<int>(i));
    }
    for (int gone : {0, 1, 3, 7, 1000, -1})
        EXPECT_EQ(t.indexOfId(gone), -1) << gone;
    EXPECT_FALSE(t.containsEntry(Record(0, "/d/", "f0", "")));
    EXPECT_TRUE(t.containsEntry(Record(0, "/d/", "f1", "")));
}

// A record stays where it is while thousands are added after it (a drop holds on to
// records as it lists), and the gaps a large removal leaves are closed once they
// outnumber the records, so a list that shrank does not keep its old length.
TEST(FileTable, RecordsStayPutAsTheTableGrowsAndGapsCloseWhenTheyOutnumberRecords)
{
    FileTable t;
    ASSERT_TRUE(Add(t, "/d/", "first", "x"));
    const FILESTRUCT* first = &t[0];
    for (int i = 0; i < 5000; ++i)
        ASSERT_TRUE(Add(t, "/d/", Numbered("f", i), "x"));
    EXPECT_EQ(&t[0], first);

    std::vector<std::size_t> firstHalf(2500);
    std::iota(firstHalf.begin(), firstHalf.end(), std::size_t{0});
    t.removeAll(firstHalf);
    EXPECT_EQ(t.slotCount(), 5001u) << "as many gaps as records: they wait";
    t.removeAll(std::vector<std::size_t>{2500});
    ASSERT_EQ(t.slotCount(), t.size());
    EXPECT_EQ(t[0].strName, "f2500");
    EXPECT_EQ(t.indexOfId(t[2499].nID), 2499);
    EXPECT_FALSE(t.containsEntry(Record(0, "/d/", "f2499", "x")));
    EXPECT_TRUE(t.containsEntry(Record(0, "/d/", "f4999", "x")));
}

// Removing records together leaves the table that removing them one by one leaves: the
// same records, ids, duplicate test and crowded groups, whether they go one by one (a few)
// or in one pass over the entry index (many).
TEST(FileTable, RemovingTogetherEqualsRemovingOneByOne)
{
    const std::vector<std::vector<std::size_t>> cases = {
        {7},
        {0, 19},
        {19, 3, 3, 8, 12, 0, 1, 2, 5, 6, 11},
        {0, 2, 4, 6, 8, 10, 12, 14, 16, 18},
    };
    for (const std::vector<std::size_t>& removed : cases) {
        FileTable together;
        FileTable oneByOne;
        for (FileTable* t : {&together, &oneByOne})
            for (int i = 0; i < 20; ++i)
                ASSERT_TRUE(Add(*t, Numbered("/d", i % 3, "/"), Numbered("f", i), i < 10 ? "jpg" : Numbered("e", i)));
        together.removeAll(removed);
        for (const std::size_t i : removed)
            if (oneByOne.indexOfId(oneByOne[i].nID) >= 0)
                oneByOne.removeAt(i);
        SCOPED_TRACE(removed.size());
        ASSERT_EQ(together.size(), oneByOne.size());
        EXPECT_EQ(together.nextId(), oneByOne.nextId());
        EXPECT_EQ(together.hasSharedFolderAndExtension(), oneByOne.hasSharedFolderAndExtension());
        oneByOne.closeGaps();
        together.closeGaps();
        ASSERT_EQ(together.slotCount(), oneByOne.slotCount());
        for (std::size_t i = 0; i < oneByOne.slotCount(); ++i) {
            EXPECT_EQ(together[i].nID, oneByOne[i].nID);
            EXPECT_EQ(together.indexOfId(oneByOne[i].nID), static_cast<int>(i));
        }
        for (int i = 0; i < 20; ++i) {
            const FILESTRUCT probe =
                Record(0, Numbered("/d", i % 3, "/"), Numbered("f", i), i < 10 ? "jpg" : Numbered("e", i));
            EXPECT_EQ(together.containsEntry(probe), oneByOne.containsEntry(probe)) << i;
        }
        // A removed file can be listed again.
        EXPECT_TRUE(Add(together, "/d0/", "f0", "jpg") == !oneByOne.containsEntry(Record(0, "/d0/", "f0", "jpg")));
    }
}

TEST(FileTable, DuplicateIsTheSameFolderAndNameOnDisk)
{
    FileTable t;
    ASSERT_TRUE(Add(t, "/Dir/", "A", "txt"));
    struct Case {
        std::string dir, name, ext;
        bool duplicate;
    };
    // Folders known by path alone compare by path; the name on disk byte for byte. "\\"
    // spells the same folder as "/" where it separates (Windows), another one elsewhere.
    const std::vector<Case> cases = {
        {"/Dir/", "A", "txt", true},  {"/dir/", "a", "txt", false}, {"/Dir/", "a", "txt", false},
        {"/Dir/", "A", "TXT", false}, {"/Dir/", "A", "", false},    {"/Dir\\", "A", "txt", IsPathSeparator('\\')},
        {"/Dir/", "A.txt", "", true}, {"/Dir/A", "", "txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir + "|" + c.name + "|" + c.ext);
        EXPECT_EQ(t.containsEntry(Record(0, c.dir, c.name, c.ext)), c.duplicate);
    }
}

TEST(FileTable, OneFolderUnderTwoSpellingsHoldsTheSameEntries)
{
    const FolderIdentity d{7, 42};
    FileTable t;
    FILESTRUCT listed = Record(t.nextId(), "", "a", "txt");
    listed.strDir = FolderRef("/home/u/d/", d);
    ASSERT_TRUE(t.appendUnlessListed(listed));

    const auto entry = [](FolderRef folder, std::string name, std::string ext, bool trailingDot) {
        FILESTRUCT r = Record(0, "", std::move(name), std::move(ext));
        r.strDir = std::move(folder);
        r.bTrailingDot = trailingDot;
        return r;
    };
    EXPECT_TRUE(t.containsEntry(entry(FolderRef("/home/u/link/", d), "a", "txt", false)));
    EXPECT_TRUE(t.containsEntry(entry(FolderRef("/home/u/d/./", d), "a", "txt", false)));
    EXPECT_FALSE(t.containsEntry(entry(FolderRef("/home/u/d/", FolderIdentity{7, 43}), "a", "txt", false)));
    // The same path without an identity is another folder: it could not be looked at.
    EXPECT_FALSE(t.containsEntry(entry(FolderRef("/home/u/d/"), "a", "txt", false)));

    // "README" and "README." are two names on disk.
    FILESTRUCT readme = entry(FolderRef("/home/u/d/", d), "README", "", false);
    readme.nID = t.nextId();
    ASSERT_TRUE(t.appendUnlessListed(readme));
    EXPECT_TRUE(t.containsEntry(entry(FolderRef("/x/", d), "README", "", false)));
    EXPECT_FALSE(t.containsEntry(entry(FolderRef("/x/", d), "README", "", true)));
}

TEST(FileTable, RenamedRecordIsComparedUnderItsCurrentName)
{
    FileTable t;
    ASSERT_TRUE(Add(t, "/d/", "old", "jpg"));
    ASSERT_TRUE(Add(t, "/d/", "other", "jpg"));
    t.setName(0, "new");
    EXPECT_EQ(t[0].strName, "new");
    EXPECT_FALSE(Add(t, "/d/", "new", "jpg"));
    EXPECT_TRUE(Add(t, "/d/", "old", "jpg"));
    // Back and forth, as rename and restore do, keeps one entry per record.
    t.setName(1, "x");
    t.setName(1, "other");
    t.removeAt(1);
    EXPECT_FALSE(t.containsEntry(Record(0, "/d/", "other", "jpg")));
    EXPECT_FALSE(t.containsEntry(Record(0, "/d/", "x", "jpg")));
    EXPECT_TRUE(t.containsEntry(Record(0, "/d/", "new", "jpg")));
    EXPECT_TRUE(t.containsEntry(Record(0, "/d/", "old", "jpg")));
}

// The folder, the name, the extension, the trailing dot and the id are keys of the indexes:
// a caller that wrote one in place would leave the indexes pointing at what is no longer
// there, so a record is read-only outside the table.
static_assert(std::is_const_v<std::remove_reference_t<decltype(std::declval<FileTable&>()[0])>>);

TEST(FileTable, PreviewFieldsChangeWithoutDisturbingTheIndexes)
{
    FileTable t;
    ASSERT_TRUE(Add(t, "/d/", "a", "jpg"));
    ASSERT_TRUE(Add(t, "/d/", "b", "jpg"));
    t.setNewName(0, "b", 3);
    EXPECT_EQ(t[0].strNewName, "b");
    EXPECT_EQ(t[0].nNewNameRun, 3);
    EXPECT_EQ(t.idHoldingName(t[0], "b"), 2);
    t.forgetNewName(0);
    EXPECT_EQ(t[0].strNewName, "");
    EXPECT_EQ(t[0].nNewNameRun, 0);
    t.removeAt(0);
    EXPECT_FALSE(t.containsEntry(Record(0, "/d/", "a", "jpg")));
    EXPECT_TRUE(t.containsEntry(Record(0, "/d/", "b", "jpg")));
    EXPECT_EQ(t.indexOfId(2), 1);
}

TEST(FileTable, RemoveFromTakesBackWhatWasAppendedSinceTheMark)
{
    FileTable t;
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Add(t, "/d/", Numbered("f", i), "x"));
    t.removeAt(1); // a gap before the mark stays a gap
    const std::size_t mark = t.mark();
    const int nextBefore = t.nextId();
    ASSERT_TRUE(Add(t, "/d/", "new1", "x"));
    ASSERT_TRUE(Add(t, "/d/", "new2", "x"));
    t.removeFrom(mark);
    EXPECT_EQ(t.size(), 3u);
    EXPECT_EQ(t.nextId(), nextBefore);
    EXPECT_FALSE(t.containsEntry(Record(0, "/d/", "new1", "x")));
    EXPECT_TRUE(t.containsEntry(Record(0, "/d/", "f3", "x")));
    t.closeGaps();
    ASSERT_EQ(t.slotCount(), 3u);
    EXPECT_EQ(t[2].strName, "f3");
    EXPECT_TRUE(Add(t, "/d/", "new1", "x"));
}

TEST(FileTable, KnowsWhetherTwoRecordsShareFolderAndExtension)
{
    FileTable t;
    EXPECT_FALSE(t.hasSharedFolderAndExtension());
    ASSERT_TRUE(Add(t, "/d/", "a", "jpg"));
    ASSERT_TRUE(Add(t, "/d/", "b", "png"));
    ASSERT_TRUE(Add(t, "/e/", "c", "jpg"));
    EXPECT_FALSE(t.hasSharedFolderAndExtension());
    ASSERT_TRUE(Add(t, "/d/", "d", "jpg"));
    EXPECT_TRUE(t.hasSharedFolderAndExtension());
    t.removeAt(0);
    EXPECT_FALSE(t.hasSharedFolderAndExtension());
    const std::size_t mark = t.mark();
    ASSERT_TRUE(Add(t, "/e/", "f", "jpg"));
    EXPECT_TRUE(t.hasSharedFolderAndExtension());
    t.removeFrom(mark);
    EXPECT_FALSE(t.hasSharedFolderAndExtension());
    ASSERT_TRUE(Add(t, "/e/", "g", "jpg"));
    t.clear();
    EXPECT_FALSE(t.hasSharedFolderAndExtension());
    // Extensions that differ in case alone are one where file names ignore case.
    ASSERT_TRUE(Add(t, "/d/", "h", "jpg"));
    ASSERT_TRUE(Add(t, "/d/", "i", "JPG"));
    EXPECT_EQ(t.hasSharedFolderAndExtension(), kNamesIgnoreCase);
}

TEST(FileTable, ManyRecordsKeepUniqueIdsAndFindEachOther)
{
    FileTable t;
    const int n = 20000;
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(Add(t, Numbered("/d", i % 7, "/"), Numbered("f", i), "e"));
    for (int i = 0; i < n; i += 997) {
        const std::string dir = Numbered("/d", i % 7, "/");
        EXPECT_FALSE(Add(t, dir, Numbered("f", i), "e"));
        EXPECT_EQ(t.indexOfId(i + 1), i);
        EXPECT_EQ(t[static_cast<std::size_t>(i)].nID, i + 1);
    }
    EXPECT_EQ(t.nextId(), n + 1);
}

} // namespace

namespace {

// The record holding a name is found by the entry the name makes: folder identity, the
// name on disk with the asking record's extension, a "/" leading to another folder.
TEST(FileTable, IdHoldingNameFollowsTheEntry)
{
    FileTable t;
    FILESTRUCT a = Record(1, "/d/", "a", "txt");
    FILESTRUCT readme = Record(2, "/d/", "README", "");
    FILESTRUCT dotted = Record(3, "/d/", "data", "");
    dotted.bTrailingDot = true;
    FILESTRUCT other = Record(4, "/e/", "a", "txt");
    for (const FILESTRUCT& r : {a, readme, dotted, other})
        ASSERT_TRUE(t.appendUnlessListed(r));
    struct Case {
        const FILESTRUCT& asking;
        std::string base;
        int id;
    };
    const FILESTRUCT asker = Record(9, "/d/", "q", "txt");
    FILESTRUCT noExt = Record(9, "/d/", "q", "");
    FILESTRUCT dottedAsker = Record(9, "/d/", "q", "");
    dottedAsker.bTrailingDot = true;
    FILESTRUCT elsewhere = Record(9, "/e/", "q", "txt");
    const std::vector<Case> cases = {
        {asker, "a", 1},          {asker, "b", 0},    {elsewhere, "a", 4}, {noExt, "README", 2}, {noExt, "a.txt", 1},
        {dottedAsker, "data", 3}, {noExt, "data", 0}, {asker, "./a", 1},   {asker, "README", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(t.idHoldingName(c.asking, c.base), c.id);
    }
}

// Whether a listed file holds a name is asked as the platform's file systems take names:
// on Windows letter case does not tell two apart, so "img_1" renamed to "IMG_2" waits for
// the row holding "img_2". Which files are listed already is still told by their bytes.
TEST(FileTable, IdHoldingNameComparesLetterCaseAsThePlatformDoes)
{
    FileTable t;
    for (const FILESTRUCT& r :
         {Record(1, "/d/", "img_2", "jpg"), Record(2, "/d/", "\xc3\x84rger", "TXT"), Record(3, "/d/", "README", "")})
        ASSERT_TRUE(t.appendUnlessListed(r));
    struct Case {
        std::string base, ext;
        int posix, windows;
    };
    const std::vector<Case> cases = {
        {"img_2", "jpg", 1, 1}, {"IMG_2", "jpg", 0, 1}, {"img_2", "JPG", 0, 1}, {"\xc3\xa4RGER", "txt", 0, 2},
        {"readme", "", 0, 3},   {"img_3", "jpg", 0, 0}, {"IMG_2", "png", 0, 0}, {"./IMG_2", "jpg", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base + "." + c.ext);
        EXPECT_EQ(t.idHoldingName(Record(9, "/d/", "q", c.ext), c.base), kNamesIgnoreCase ? c.windows : c.posix);
    }
    EXPECT_FALSE(t.containsEntry(Record(0, "/d/", "IMG_2", "jpg")));
    EXPECT_TRUE(t.appendUnlessListed(Record(t.nextId(), "/d/", "IMG_2", "jpg")));
}

// A file listed by path, its folder not there yet, is an entry of that folder once the
// folder is listed: reached again through the folder, it is the same row.
TEST(FileTable, AFolderThatAppearsLaterTakesTheFilesListedByItsPath)
{
    FileTable t;
    ASSERT_TRUE(t.appendUnlessListed(Record(t.nextId(), "/x/new/", "a", "txt")));
    const FolderRef appeared("/x/new/", FolderIdentity{7, 9});
    FILESTRUCT again = Record(t.nextId(), "", "a", "txt");
    again.strDir = appeared;
    EXPECT_FALSE(t.appendUnlessListed(again));
    EXPECT_EQ(t[0].strDir.identity(), std::optional<FolderIdentity>(FolderIdentity{7, 9}));
    FILESTRUCT other = Record(t.nextId(), "", "b", "txt");
    other.strDir = appeared;
    EXPECT_TRUE(t.appendUnlessListed(other));
    EXPECT_TRUE(t.hasSharedFolderAndExtension());
}

} // namespace
