#include "core/fs/DirectoryReader.h"
#include "FaultInjection.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Listing = std::vector<std::pair<std::string, EntryKind>>;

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
        ASSERT_EQ(symlink("nowhere", (m_dir / "dangling").c_str()), 0);
    }

    TempDir m_dir;
};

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

TEST_F(DirectoryReaderTest, StatDirectoryFollowsLinksToFolders)
{
    FolderIdentity sub{}, viaLink{}, top{};
    ASSERT_TRUE(StatDirectory(m_dir / "sub", sub));
    ASSERT_TRUE(StatDirectory(m_dir / "dirlink", viaLink));
    ASSERT_TRUE(StatDirectory(m_dir.path(), top));
    EXPECT_EQ(sub, viaLink);
    EXPECT_FALSE(sub == top);

    for (const char* notFolder : {"plain.txt", "filelink", "dangling", "missing"}) {
        FolderIdentity untouched = top;
        EXPECT_FALSE(StatDirectory(m_dir / notFolder, untouched)) << notFolder;
        EXPECT_EQ(untouched, top) << notFolder;
    }
}

TEST_F(DirectoryReaderTest, FailedCallsGiveWhatWasReadAndNoMore)
{
    const std::size_t all = ReadDirectory(m_dir.path()).size();
    struct Case {
        const char* why;
        FsCall call;
        int skip;
        std::size_t expected;
    };
    const std::vector<Case> cases = {
        {"the folder cannot be opened", FsCall::Opendir, 0, 0},
        {"the read breaks off at once", FsCall::Readdir, 0, 0},
        // "." and ".." are among the first entries read, so count only what is kept.
        {"the read breaks off after all", FsCall::Readdir, static_cast<int>(all) + 2, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FaultInjection faults;
        faults.Inject(c.call, EIO, c.skip);
        EXPECT_EQ(ReadDirectory(m_dir.path()).size(), c.expected);
        EXPECT_EQ(faults.Fired(), 1);
    }
    FaultInjection faults;
    faults.Inject(FsCall::Readdir, EIO, 3);
    const std::size_t partial = ReadDirectory(m_dir.path()).size();
    EXPECT_GT(partial, 0u);
    EXPECT_LT(partial, all);
}

TEST_F(DirectoryReaderTest, ListsNameOnlyWhenTheWholeFolderWasRead)
{
    EXPECT_EQ(DirectoryListsName(m_dir.path(), "plain.txt"), std::optional<bool>(true));
    EXPECT_EQ(DirectoryListsName(m_dir.path(), "PLAIN.txt"), std::optional<bool>(false));
    EXPECT_EQ(DirectoryListsName(m_dir / "missing", "plain.txt"), std::nullopt);
    for (FsCall call : {FsCall::Opendir, FsCall::Readdir}) {
        SCOPED_TRACE(FsCallName(call));
        FaultInjection faults;
        faults.Inject(call, EIO);
        EXPECT_EQ(DirectoryListsName(m_dir.path(), "PLAIN.txt"), std::nullopt);
        EXPECT_EQ(faults.Fired(), 1);
    }
}

TEST_F(DirectoryReaderTest, FailedStatIsNoFolder)
{
    FaultInjection faults;
    faults.Inject(FsCall::Stat, EIO);
    FolderIdentity id{};
    EXPECT_FALSE(StatDirectory(m_dir / "sub", id));
    EXPECT_TRUE(StatDirectory(m_dir / "sub", id));
}

} // namespace
