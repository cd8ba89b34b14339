#include "core/listing/FolderWalk.h"
#include "SeamFaults.h"
#include "core/fs/FileSystemCalls.h"
#include "core/listing/FolderSpellings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The files one walk of the given paths reports, in order, relative to the folder.
std::vector<std::string> Walked(const TempDir& dir, const std::vector<std::string>& paths)
{
    std::vector<std::string> found;
    FolderWalk walk([&](const FolderRef& folder, std::string name, const EntryStamp&) {
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
        found.push_back((folder.path() + name).substr(dir.path().size() + 1));
        return true;
    });
    for (const std::string& path : paths)
        walk.Walk(dir / path);
    return found;
}

std::vector<std::string> Sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The folder's identity as the system gives it, links followed.
FolderIdentity IdentityAt(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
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

TEST_F(FolderWalkTest, AFolderGivesEveryFileBeneathItAndItsLinksAsEntries)
{
    // A link inside the folder is an entry of its own, never followed: a drop never
    // reaches outside what was dropped.
    EXPECT_EQ(Sorted(Walked(m_dir, {"top"})),
              (std::vector<std::string>{"top/.hidden", "top/a.txt", "top/dangling", "top/sub/b.txt", "top/sub/up"}));
}

TEST_F(FolderWalkTest, PathsThatAreNoFolderAreFilesInTheOrderGiven)
{
    EXPECT_EQ(Walked(m_dir, {"top/sub/b.txt", "missing.txt", "top/dangling", "top/a.txt"}),
              (std::vector<std::string>{"top/sub/b.txt", "missing.txt", "top/dangling", "top/a.txt"}));
}

TEST_F(FolderWalkTest, ALinkGivenDirectlyIsFollowedAndAFolderEnteredOnce)
{
    // "up" leads to "top", which the second path names again; its files are known by
    // their folder's real path.
    EXPECT_EQ(Sorted(Walked(m_dir, {"top/sub/up", "top"})),
              (std::vector<std::string>{"top/.hidden", "top/a.txt", "top/dangling", "top/sub/b.txt", "top/sub/up"}));
}

TEST_F(FolderWalkTest, FilesOfAFolderShareItsIdentity)
{
    std::vector<FolderRef> folders;
    FolderWalk walk([&](const FolderRef& folder, std::string, const EntryStamp&) {
        folders.push_back(folder);
        return true;
    });
    walk.Walk(m_dir / "top/sub");
    walk.Walk(m_dir / "top/a.txt");
    const FolderIdentity top = IdentityAt(m_dir / "top");
    const FolderIdentity sub = IdentityAt(m_dir / "top/sub");
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0].identity(), std::optional<FolderIdentity>(sub));
    EXPECT_EQ(folders[1].identity(), std::optional<FolderIdentity>(sub));
    EXPECT_EQ(folders[2].identity(), std::optional<FolderIdentity>(top));
    EXPECT_EQ(folders[2].path(), m_dir / "top/");
}

TEST_F(FolderWalkTest, EntriesComeInNaturalOrderEachSubFolderWhereItsNameFalls)
{
    WriteFile(m_dir / "top/B10.txt", "");
    WriteFile(m_dir / "top/b9.txt", "");
    WriteFile(m_dir / "top/sub/a.txt", "");
    EXPECT_EQ(Walked(m_dir, {"top"}),
              (std::vector<std::string>{"top/.hidden", "top/a.txt", "top/b9.txt", "top/B10.txt", "top/dangling",
                                        "top/sub/a.txt", "top/sub/b.txt", "top/sub/up"}));
}

TEST_F(FolderWalkTest, ACallbackThatSaysNoStopsTheWalk)
{
    std::vector<std::string> files, folders;
    FolderWalk walk(
        [&](const FolderRef&, std::string name, const EntryStamp&) {
            files.push_back(name);
            return files.size() < 2;
        },
        [&](const std::string& folder) {
            folders.push_back(folder);
            return true;
        });
    EXPECT_FALSE(walk.Walk(m_dir / "top"));
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(folders, std::vector<std::string>{m_dir / "top/"});
    EXPECT_FALSE(walk.Walk(m_dir / "top/sub/b.txt"));
    EXPECT_EQ(files.size(), 2u);

    FolderWalk refused([&](const FolderRef&, std::string, const EntryStamp&) { return true; },
                       [](const std::string&) { return false; });
    files.clear();
    EXPECT_FALSE(refused.Walk(m_dir / "top"));
    EXPECT_TRUE(files.empty());
}

// A walk whose calls fail reports fewer files, never a folder: a folder taken for a file
// would be renamed with everything beneath it, files that were never listed. Every call
// the fault-free walk makes is failed in turn, and each fault must have fired.
TEST_F(FolderWalkTest, FailedCallsNeverReportAFolder)
{
    ASSERT_EQ(symlink("sub", (m_dir / "top/link").c_str()), 0);
    int made[kSeamCallCount] = {};
    {
        SeamFaults counting;
        Walked(m_dir, {"top"});
        for (std::size_t c = 0; c < kSeamCallCount; ++c)
            made[c] = counting.Calls(static_cast<SeamCall>(c));
    }
    int cases = 0;
    for (std::size_t c = 0; c < kSeamCallCount; ++c) {
        const auto call = static_cast<SeamCall>(c);
        for (int skip = 0; skip < made[c]; ++skip, ++cases) {
            SCOPED_TRACE(std::string(SeamCallName(call)) + " after " + std::to_string(skip));
            SeamFaults faults;
            faults.Fail(call, FsCause::IoError, skip);
            const std::vector<std::string> found = Walked(m_dir, {"top"});
            EXPECT_EQ(faults.Fired(), 1);
            for (const std::string& file : found) {
                // A link is always an entry of its own; each file is reported once.
                EXPECT_TRUE(IsLink(m_dir / file) || IsFile(m_dir / file)) << file;
                EXPECT_EQ(std::count(found.begin(), found.end(), file), 1) << file;
            }
        }
    }
    EXPECT_GT(cases, 8);
}

// Another process swaps a sub-folder with a link to a folder outside, again and again,
// while the folder is walked: the walk lists the link as an entry or the folder as it was,
// and never a file from outside.
TEST_F(FolderWalkTest, ASubFolderSwappedForALinkMidWalkIsNeverFollowed)
{
    ASSERT_EQ(mkdir((m_dir / "outside").c_str(), 0700), 0);
    WriteFile(m_dir / "outside/secret.txt", "S");
    ASSERT_EQ(symlink("../outside", (m_dir / "top/swap").c_str()), 0);
    std::atomic<bool> stop = false;
    std::thread racer([&] {
        while (!stop)
            renameat2(AT_FDCWD, (m_dir / "top/sub").c_str(), AT_FDCWD, (m_dir / "top/swap").c_str(), RENAME_EXCHANGE);
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
    int walks = 0;
    while (std::chrono::steady_clock::now() < end) {
        ++walks;
        for (const std::string& file : Walked(m_dir, {"top"}))
            ASSERT_EQ(file.find("secret"), std::string::npos) << file << " in walk " << walks;
    }
    stop = true;
    racer.join();
    EXPECT_GT(walks, 0);
}

// A folder's path is its real path, reached one component at a time: links resolved,
// "." and ".." taken as the links make them.
TEST_F(FolderWalkTest, AFolderIsKnownByItsRealPath)
{
    ASSERT_EQ(symlink("top/sub", (m_dir / "deeplink").c_str()), 0);
    for (const char* spelling : {"deeplink/", "top/./sub/", "deeplink/../sub/", "top/sub/up/sub/"}) {
        SCOPED_TRACE(spelling);
        const FolderRef folder = FolderRef::LookUp(m_dir / spelling);
        EXPECT_EQ(folder.path(), m_dir / "top/sub/");
        EXPECT_TRUE(folder.identity().has_value());
    }
    const FolderRef missing = FolderRef::LookUp(m_dir / "top/nothing/");
    EXPECT_FALSE(missing.identity().has_value());
    EXPECT_FALSE(missing.unseen());
}

// Deep folders let go of their handles while their sub-folders are walked and take them
// back: every level's files are still found, in order.
TEST_F(FolderWalkTest, EveryLevelOfADeepTreeIsListed)
{
    std::string path = "deep";
    std::vector<std::string> expected;
    for (int level = 0; level < 70; ++level) {
        ASSERT_EQ(mkdir((m_dir / path).c_str(), 0700), 0);
        WriteFile(m_dir / (path + "/f"), "");
        expected.push_back(path + "/f");
        path += "/d";
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Sorted(Walked(m_dir, {"deep"})), expected);
}

// A disk that ignores letter case, played at the seam on this one: a look at an entry
// folds its name to lower case, as long as the folder holds only lower-case names.
FsCause FoldingLookAtEntry(const FolderHandle& dir, const std::string& name, EntryInfo& out)
{
    std::string folded = name;
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return PlatformFileSystemCalls().lookAtEntry(dir, folded, out);
}

// The look at the name's other spelling tells whether the disk folds letter case, and the
// look at the listed spelling whether it is the same file: where either fails but for want
// of an entry, the name given may be a second spelling of a listed file, and has none.
TEST(FolderSpellings, ANameIsLeftOutWhereASpellingCannotBeLookedAt)
{
    TempDir dir;
    WriteFile(dir / "photo.jpg", "p");
    FileSystemCalls folding = PlatformFileSystemCalls();
    folding.lookAtEntry = &FoldingLookAtEntry;
    UseFileSystemCalls(folding);
    FolderHandle folder;
    EntryInfo entry;
    ASSERT_EQ(OpenFolder(dir.path(), folder), FsCause::None);
    ASSERT_EQ(LookAtEntry(folder, "PHOTO.jpg", entry), FsCause::None);
    struct Case {
        const char* why;
        int looksBefore;
        FsCause cause;
        std::optional<std::string> spelling;
    };
    const std::vector<Case> cases = {
        {"the other spelling cannot be looked at", 0, FsCause::IoError, std::nullopt},
        {"the other spelling is refused", 0, FsCause::AccessDenied, std::nullopt},
        {"the other spelling is not there: the disk keeps case", 0, FsCause::NotFound, "PHOTO.jpg"},
        {"the listed spelling cannot be looked at", 1, FsCause::IoError, std::nullopt},
        {"every look answers", 2, FsCause::IoError, "photo.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SeamFaults faults;
        faults.Fail(SeamCall::LookAtEntry, c.cause, c.looksBefore);
        FolderSpellings spellings;
        EXPECT_EQ(spellings.spellingOf(folder, "PHOTO.jpg", entry), c.spelling);
    }
    UseFileSystemCalls(PlatformFileSystemCalls());
}

} // namespace
