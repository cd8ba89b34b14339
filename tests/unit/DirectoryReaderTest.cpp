/*
 * Checks folder listing, folder identity and name lookup against a real temporary folder that
 * holds files, subfolders, links and a name that is not UTF-8. To test failing reads, a guard
 * object swaps the call that fetches the next entry for one that counts down in a global and then
 * fails once with EIO. The guard puts the former call back when it goes out of scope, so a test
 * reads normally before and after it.
 */
#include "core/fs/DirectoryReader.h"
#include "core/fs/FileSystem.h"
#include "core/fs/posix/DirectoryReadHook.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int g_readsBeforeBreak = -1; // -1: the reads never break off
int g_breaks = 0;

dirent* BreakingRead(DIR* dir)
{
    // The counter goes to -1 before the failure is returned, so a single break happens and later
    // reads go through to readdir.
    if (g_readsBeforeBreak == 0) {
        g_readsBeforeBreak = -1;
        ++g_breaks;
        // readdir returns null both at the end of a folder and on an error; errno is what tells
        // the two apart.
        errno = EIO;
        return nullptr;
    }
    // With a count of 3, three reads succeed and the fourth fails.
    if (g_readsBeforeBreak > 0)
        --g_readsBeforeBreak;
    return readdir(dir);
}

// The folder reads break off with EIO after so many entries read ("." and ".." among them)
// while one lives, as a failing disk's would; -1 for reads that never break off.
class ReadsBreakAfter {
public:
    // Installing the call hands back the one it replaces, which is kept for the destructor.
    explicit ReadsBreakAfter(int reads) : m_previous(UseReadEntryCall(&BreakingRead))
    {
        g_readsBeforeBreak = reads;
        g_breaks = 0;
    }
    ~ReadsBreakAfter()
    {
        UseReadEntryCall(m_previous);
        g_readsBeforeBreak = -1;
    }
    // A copy would put the former call back a second time, perhaps while another guard is active.
    ReadsBreakAfter(const ReadsBreakAfter&) = delete;
    ReadsBreakAfter& operator=(const ReadsBreakAfter&) = delete;
    int Breaks() const { return g_breaks; }

private:
    ReadEntryCall m_previous;
};

using Listing = std::vector<std::pair<std::string, EntryKind>>;

// Folders return entries in no set order, so both sides are compared sorted. Strings compare as
// unsigned bytes, which puts "\xff\xfe" last.
Listing Sorted(const std::vector<DirectoryEntry>& entries)
{
    Listing out;
    for (const DirectoryEntry& e : entries)
        out.emplace_back(e.name, e.kind);
    std::sort(out.begin(), out.end());
    return out;
}

class DirectoryReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFile(m_dir / "plain.txt", "x");
        WriteFile(m_dir / ".hidden", "x");
        WriteFile(m_dir / "\xff\xfe", "x");
        ASSERT_EQ(mkdir((m_dir / "sub").c_str(), 0700), 0);
        ASSERT_EQ(mkdir((m_dir / ".hiddendir").c_str(), 0700), 0);
        WriteFile(m_dir / "sub/inner", "x");
        ASSERT_EQ(symlink("sub", (m_dir / "dirlink").c_str()), 0);
        ASSERT_EQ(symlink("plain.txt", (m_dir / "filelink").c_str()), 0);
        // The target does not exist, so this link can be listed but not followed.
        ASSERT_EQ(symlink("nowhere", (m_dir / "dangling").c_str()), 0);
    }

    TempDir m_dir;
};

// Links are listed as Unknown whatever they point to, yet a folder reached by way of a link lists
// its target's entries.
TEST_F(DirectoryReaderTest, ListsEveryEntryButDotsWithItsKind)
{
    // tmpfs and ext4 both fill in d_type, so no entry here falls back to Unknown.
    const Listing expected = {
        {".hidden", EntryKind::File},    {".hiddendir", EntryKind::Directory}, {"dangling", EntryKind::Unknown},
        {"dirlink", EntryKind::Unknown}, {"filelink", EntryKind::Unknown},     {"plain.txt", EntryKind::File},
        {"sub", EntryKind::Directory},   {"\xff\xfe", EntryKind::File},
    };
    EXPECT_EQ(Sorted(ReadDirectory(m_dir.path())), expected);
    EXPECT_EQ(Sorted(ReadDirectory(m_dir / "sub")), (Listing{{"inner", EntryKind::File}}));
    EXPECT_EQ(Sorted(ReadDirectory(m_dir / "dirlink")), (Listing{{"inner", EntryKind::File}}));
}

TEST_F(DirectoryReaderTest, UnreadableOrMissingDirectoryGivesNothing)
{
    EXPECT_TRUE(ReadDirectory(m_dir / "missing").empty());
    EXPECT_TRUE(ReadDirectory(m_dir / "plain.txt").empty());
}

TEST_F(DirectoryReaderTest, ReachingAFolderFollowsLinksToIt)
{
    ReachedFolder sub;
    ReachedFolder viaLink;
    ReachedFolder top;
    ASSERT_EQ(ReachFolder(m_dir / "sub", sub), FsCause::None);
    ASSERT_EQ(ReachFolder(m_dir / "dirlink", viaLink), FsCause::None);
    ASSERT_EQ(ReachFolder(m_dir.path(), top), FsCause::None);
    // Identity and real path belong to the folder reached, not to the spelling used to get there.
    EXPECT_EQ(sub.identity, viaLink.identity);
    EXPECT_EQ(sub.realPath, viaLink.realPath);
    EXPECT_FALSE(sub.identity == top.identity);

    // A link to a file fails just as the file does, and a failed call must leave the handle empty.
    for (const char* notFolder : {"plain.txt", "filelink", "dangling", "missing"}) {
        ReachedFolder none;
        EXPECT_NE(ReachFolder(m_dir / notFolder, none), FsCause::None) << notFolder;
        EXPECT_FALSE(none.handle.valid()) << notFolder;
    }
}

TEST_F(DirectoryReaderTest, FailedCallsGiveWhatWasReadAndNoMore)
{
    // Counted before a guard is installed, so this is the full number, eight entries here.
    const std::size_t all = ReadDirectory(m_dir.path()).size();
    struct Case {
        const char* why;
        const char* folder;
        int readsBeforeBreak;
        std::size_t expected;
    };
    const std::vector<Case> cases = {
        {"the folder cannot be opened", "missing", -1, 0},
        {"the read breaks off at once", "", 0, 0},
        // "." and ".." are among the first entries read, so count only what is kept.
        {"the read breaks off after all", "", static_cast<int>(all) + 2, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Lives for one pass of the loop, so each case starts from the normal read call.
        const ReadsBreakAfter reads(c.readsBeforeBreak);
        EXPECT_EQ(ReadDirectory(m_dir / c.folder).size(), c.expected);
        // In the last case the size is the same with or without a failure; the break count is what
        // shows that the failing read was reached.
        EXPECT_EQ(reads.Breaks(), c.readsBeforeBreak < 0 ? 0 : 1);
    }
    // Three reads take in at most "." and "..", so at least one entry is kept, and at most three
    // of the eight.
    const ReadsBreakAfter reads(3);
    const std::size_t partial = ReadDirectory(m_dir.path()).size();
    EXPECT_GT(partial, 0u);
    EXPECT_LT(partial, all);
}

// The answer has three states: true when the name is found, false when the folder was read to its
// end without it, and nullopt when that cannot be known.
TEST_F(DirectoryReaderTest, ListsNameOnlyWhenTheWholeFolderWasRead)
{
    FolderHandle dir;
    ASSERT_EQ(OpenFolder(m_dir.path(), dir), FsCause::None);
    EXPECT_EQ(DirectoryListsNameAt(dir, "plain.txt"), std::optional<bool>(true));
    // Names compare with their letter case, so this one is absent although "plain.txt" is there.
    EXPECT_EQ(DirectoryListsNameAt(dir, "PLAIN.txt"), std::optional<bool>(false));
    // No folder to open: a handle that holds none.
    EXPECT_EQ(DirectoryListsNameAt(FolderHandle(), "plain.txt"), std::nullopt);
    const ReadsBreakAfter reads(0);
    // The unread part might have held the name, so a broken read must not be reported as false.
    EXPECT_EQ(DirectoryListsNameAt(dir, "PLAIN.txt"), std::nullopt);
    EXPECT_EQ(reads.Breaks(), 1);
}

TEST_F(DirectoryReaderTest, AFailedLookOnTheWayReachesNoFolder)
{
    // A look that fails for another reason than a missing name.
    ReachedFolder reached;
    // One byte over NAME_MAX makes the middle part too long, and that cause must come through
    // instead of a plain missing name.
    EXPECT_EQ(ReachFolder(m_dir / (std::string(NAME_MAX + 1, 'd') + "/sub"), reached), FsCause::NameTooLong);
    EXPECT_FALSE(reached.handle.valid());
}

} // namespace
