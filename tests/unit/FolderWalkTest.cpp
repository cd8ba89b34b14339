#include "core/FolderWalk.h"
#include "FaultInjection.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The files one walk of the given paths reports, in order, relative to the folder.
std::vector<std::string> Walked(const TempDir& dir, const std::vector<std::string>& paths)
{
    std::vector<std::string> found;
    FolderWalk walk([&](std::string path) { found.push_back(path.substr(dir.path().size() + 1)); });
    for (const std::string& path : paths)
        walk.Walk(dir / path);
    return found;
}

std::vector<std::string> Sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

bool IsFile(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsLink(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

class FolderWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(mkdir((m_dir / "top").c_str(), 0700), 0);
        ASSERT_EQ(mkdir((m_dir / "top/sub").c_str(), 0700), 0);
        ASSERT_EQ(mkdir((m_dir / "top/empty").c_str(), 0700), 0);
        WriteFile(m_dir / "top/a.txt", "A");
        WriteFile(m_dir / "top/.hidden", "H");
        WriteFile(m_dir / "top/sub/b.txt", "B");
        ASSERT_EQ(symlink("..", (m_dir / "top/sub/up").c_str()), 0);
        ASSERT_EQ(symlink("nowhere", (m_dir / "top/dangling").c_str()), 0);
    }

    TempDir m_dir;
};

TEST_F(FolderWalkTest, AFolderGivesEveryFileBeneathItOnce)
{
    // The link back up the tree leads to a folder this walk has entered: it ends there.
    EXPECT_EQ(Sorted(Walked(m_dir, {"top"})),
              (std::vector<std::string>{"top/.hidden", "top/a.txt", "top/dangling", "top/sub/b.txt"}));
}

TEST_F(FolderWalkTest, PathsThatAreNoFolderAreFilesInTheOrderGiven)
{
    EXPECT_EQ(Walked(m_dir, {"top/sub/b.txt", "missing.txt", "top/a.txt"}),
              (std::vector<std::string>{"top/sub/b.txt", "missing.txt", "top/a.txt"}));
}

TEST_F(FolderWalkTest, OneWalkEntersAFolderOnceWhicheverPathLeadsThere)
{
    // The link leads to "top", which the second path names again.
    EXPECT_EQ(Sorted(Walked(m_dir, {"top/sub/up", "top"})),
              (std::vector<std::string>{"top/sub/up/.hidden", "top/sub/up/a.txt", "top/sub/up/dangling",
                                        "top/sub/up/sub/b.txt"}));
}

TEST_F(FolderWalkTest, ASubFolderIsWalkedWhereItsEntryComes)
{
    const std::vector<std::string> found = Walked(m_dir, {"top"});
    std::vector<DirectoryEntry> entries = ReadDirectory(m_dir / "top");
    std::vector<std::string> expected;
    for (const DirectoryEntry& e : entries) {
        if (e.name == "sub")
            expected.push_back("top/sub/b.txt");
        else if (e.name != "empty")
            expected.push_back("top/" + e.name);
    }
    EXPECT_EQ(found, expected);
}

// A walk whose calls fail reports fewer files, never a folder: a folder taken for a file
// would be renamed with everything beneath it, files that were never listed. Every call
// the fault-free walk makes is failed in turn, and each fault must have fired.
TEST_F(FolderWalkTest, FailedCallsNeverReportAFolder)
{
    ASSERT_EQ(symlink("sub", (m_dir / "top/link").c_str()), 0);
    int made[kFsCallCount] = {};
    {
        FaultInjection counting;
        Walked(m_dir, {"top"});
        for (std::size_t c = 0; c < kFsCallCount; ++c)
            made[c] = counting.Calls(static_cast<FsCall>(c));
    }
    int cases = 0;
    for (FsCall call : {FsCall::Stat, FsCall::Lstat, FsCall::Opendir, FsCall::Readdir}) {
        for (int skip = 0; skip < made[static_cast<std::size_t>(call)]; ++skip, ++cases) {
            SCOPED_TRACE(std::string(FsCallName(call)) + " after " + std::to_string(skip));
            FaultInjection faults;
            faults.Inject(call, EIO, skip);
            const std::vector<std::string> found = Walked(m_dir, {"top"});
            EXPECT_EQ(faults.Fired(), 1);
            for (const std::string& file : found) {
                // A link is a file of its own when where it leads cannot be seen; a file
                // may be reached through the link instead of its folder, but only once.
                EXPECT_TRUE(IsLink(m_dir / file) || IsFile(m_dir / file)) << file;
                EXPECT_EQ(std::count(found.begin(), found.end(), file), 1) << file;
            }
        }
    }
    EXPECT_GT(cases, 8);
}

} // namespace
