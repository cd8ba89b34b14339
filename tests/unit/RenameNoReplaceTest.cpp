#include "core/fs/RenameNoReplace.h"
#include "FaultInjection.h"
#include "core/fs/posix/DirectorySyscalls.h"
#include "core/fs/posix/ErrnoCause.h"
#include "core/fs/posix/RenameSyscalls.h"
#include "core/text/PathText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Counters of the fallback calls, so each mode shows that it took its own path.
int g_linkCalls = 0;
int g_plainRenameCalls = 0;

int CountingLink(int fromDir, const char* from, int toDir, const char* to)
{
    ++g_linkCalls;
    return SystemRenameSyscalls().link(fromDir, from, toDir, to);
}

int CountingRename(int fromDir, const char* from, int toDir, const char* to)
{
    ++g_plainRenameCalls;
    return SystemRenameSyscalls().rename(fromDir, from, toDir, to);
}

int RefuseFlag(int, const char*, int, const char*)
{
    errno = EINVAL;
    return -1;
}

int RefuseRenameat2(int, const char*, int, const char*)
{
    errno = ENOSYS;
    return -1;
}

int RefuseLink(int, const char*, int, const char*)
{
    ++g_linkCalls;
    errno = EPERM; // what vfat answers
    return -1;
}

struct Mode {
    const char* name;
    RenameSyscalls calls;
    bool usesLink;
    bool usesPlainRename;
};

std::vector<Mode> Modes()
{
    RenameSyscalls system = SystemRenameSyscalls();
    system.link = &CountingLink;
    system.rename = &CountingRename;
    RenameSyscalls noFlag = system;
    noFlag.renameNoReplace = &RefuseFlag;
    RenameSyscalls noLinks = system;
    noLinks.renameNoReplace = &RefuseRenameat2;
    noLinks.link = &RefuseLink;
    return {
        {"System", system, false, false}, {"FlagRefused", noFlag, true, false}, {"NoHardLinks", noLinks, true, true}};
}

class RenameNoReplaceTest : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override
    {
        UseRenameSyscalls(GetParam().calls);
        g_linkCalls = 0;
        g_plainRenameCalls = 0;
    }
    void TearDown() override { UseRenameSyscalls(SystemRenameSyscalls()); }

    TempDir m_dir;
};

TEST_P(RenameNoReplaceTest, MovesFileToFreeName)
{
    WriteFile(m_dir / "a.txt", "A");
    EXPECT_EQ(RenameNoReplace(m_dir / "a.txt", m_dir / "b.txt"), FsCause::None);
    EXPECT_FALSE(PathExists(m_dir / "a.txt"));
    EXPECT_EQ(ReadFile(m_dir / "b.txt"), "A");
    EXPECT_EQ(g_linkCalls > 0, GetParam().usesLink);
    EXPECT_EQ(g_plainRenameCalls > 0, GetParam().usesPlainRename);
}

TEST_P(RenameNoReplaceTest, IdenticalPathSucceedsOnlyWhenFileExists)
{
    WriteFile(m_dir / "a.txt", "A");
    EXPECT_EQ(RenameNoReplace(m_dir / "a.txt", m_dir / "a.txt"), FsCause::None);
    EXPECT_EQ(ReadFile(m_dir / "a.txt"), "A");
    EXPECT_EQ(RenameNoReplace(m_dir / "gone.txt", m_dir / "gone.txt"), FsCause::NotFound);
}

TEST_P(RenameNoReplaceTest, RefusesExistingTargetAndKeepsBothFiles)
{
    WriteFile(m_dir / "a.txt", "A");
    WriteFile(m_dir / "b.txt", "B");
    ASSERT_EQ(mkdir((m_dir / "folder").c_str(), 0700), 0);
    ASSERT_EQ(link((m_dir / "a.txt").c_str(), (m_dir / "hard.txt").c_str()), 0);
    ASSERT_EQ(symlink("b.txt", (m_dir / "sym").c_str()), 0);

    for (const char* target : {"b.txt", "folder", "hard.txt", "sym"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(RenameNoReplace(m_dir / "a.txt", m_dir / target), FsCause::Exists);
        EXPECT_EQ(ReadFile(m_dir / "a.txt"), "A");
        EXPECT_EQ(ReadFile(m_dir / "b.txt"), "B");
        EXPECT_EQ(ReadFile(m_dir / "hard.txt"), "A");
    }
    EXPECT_EQ(RenameNoReplace(m_dir / "hard.txt", m_dir / "a.txt"), FsCause::Exists);
    EXPECT_TRUE(PathExists(m_dir / "hard.txt"));
}

TEST_P(RenameNoReplaceTest, TargetInSubfolder)
{
    WriteFile(m_dir / "a.txt", "A");
    ASSERT_EQ(mkdir((m_dir / "sub").c_str(), 0700), 0);
    EXPECT_EQ(RenameNoReplace(m_dir / "a.txt", m_dir / "missing/new.txt"), FsCause::NotFound);
    EXPECT_EQ(ReadFile(m_dir / "a.txt"), "A");
    EXPECT_EQ(RenameNoReplace(m_dir / "a.txt", m_dir / "sub/new.txt"), FsCause::None);
    EXPECT_EQ(ReadFile(m_dir / "sub/new.txt"), "A");
    // And back again, as a restore does.
    EXPECT_EQ(RenameNoReplace(m_dir / "sub/new.txt", m_dir / "a.txt"), FsCause::None);
    EXPECT_EQ(ReadFile(m_dir / "a.txt"), "A");
}

TEST_P(RenameNoReplaceTest, NeverRenamesAFolder)
{
    ASSERT_EQ(mkdir((m_dir / "folder").c_str(), 0700), 0);
    WriteFile(m_dir / "folder/inside.txt", "I");
    for (const char* target : {"folder", "moved", "folder/../moved"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(RenameNoReplace(m_dir / "folder", m_dir / target), FsCause::IsFolder);
        EXPECT_EQ(ReadFile(m_dir / "folder/inside.txt"), "I");
    }
}

TEST_P(RenameNoReplaceTest, MissingSourceIsNotFound)
{
    EXPECT_EQ(RenameNoReplace(m_dir / "gone.txt", m_dir / "new.txt"), FsCause::NotFound);
    EXPECT_FALSE(PathExists(m_dir / "new.txt"));
}

TEST_P(RenameNoReplaceTest, KeepsNonUtf8BytesOfNames)
{
    const std::string from = m_dir / "\xff\xfe name.txt";
    const std::string to = m_dir / "\x80\x81 %s.txt";
    WriteFile(from, "X");
    EXPECT_EQ(RenameNoReplace(from, to), FsCause::None);
    EXPECT_EQ(ReadFile(to), "X");
}

INSTANTIATE_TEST_SUITE_P(AllPaths, RenameNoReplaceTest, ::testing::ValuesIn(Modes()),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

int g_unlinkFailures = 0;

int UnlinkFailingOnce(int dir, const char* name)
{
    if (g_unlinkFailures > 0) {
        --g_unlinkFailures;
        errno = EROFS;
        return -1;
    }
    return unlinkat(dir, name, 0);
}

TEST(RenameNoReplaceByLink, UndoesLinkWhenSourceCannotBeUnlinked)
{
    TempDir dir;
    RenameSyscalls calls = SystemRenameSyscalls();
    calls.renameNoReplace = &RefuseFlag;
    calls.unlink = &UnlinkFailingOnce;
    const RenameSyscalls previous = UseRenameSyscalls(calls);
    g_unlinkFailures = 1;
    WriteFile(dir / "a.txt", "A");
    EXPECT_EQ(RenameNoReplace(dir / "a.txt", dir / "b.txt"), FsCause::ReadOnly);
    UseRenameSyscalls(previous);
    EXPECT_EQ(ReadFile(dir / "a.txt"), "A");
    struct stat st {};
    EXPECT_NE(lstat((dir / "b.txt").c_str(), &st), 0);
}

// A file system that ignores letter case, played on this case-sensitive one: every
// lookup folds the last path component to lower case, as long as the folder holds only
// lower-case names.
std::string FoldLastComponent(const char* path)
{
    std::string s = path;
    for (std::size_t i = NameStart(s); i < s.size(); ++i)
        s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    return s;
}

int FoldingLstat(int dir, const char* name, struct stat* st)
{
    return fstatat(dir, FoldLastComponent(name).c_str(), st, AT_SYMLINK_NOFOLLOW);
}

int FoldingFstatat(int dir, const char* name, struct stat* st, int flags)
{
    return fstatat(dir, FoldLastComponent(name).c_str(), st, flags);
}

int FoldingRenameNoReplace(int fromDir, const char* from, int toDir, const char* to)
{
    struct stat st {};
    if (FoldingLstat(toDir, to, &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return SystemRenameSyscalls().renameNoReplace(fromDir, from, toDir, to);
}

class CaseFoldingRename : public ::testing::Test {
protected:
    void SetUp() override
    {
        RenameSyscalls calls = SystemRenameSyscalls();
        calls.renameNoReplace = &FoldingRenameNoReplace;
        UseRenameSyscalls(calls);
        const DirectorySyscalls system = SystemDirectorySyscalls();
        UseDirectorySyscalls({system.openat, system.readdir, &FoldingFstatat});
    }
    void TearDown() override
    {
        UseRenameSyscalls(SystemRenameSyscalls());
        UseDirectorySyscalls(SystemDirectorySyscalls());
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(m_dir.path()))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir m_dir;
};

TEST_F(CaseFoldingRename, ChangesLetterCaseOfTheSourceItself)
{
    WriteFile(m_dir / "photo.jpg", "P");
    EXPECT_EQ(RenameNoReplace(m_dir / "photo.jpg", m_dir / "PHOTO.jpg"), FsCause::None);
    EXPECT_EQ(Names(), std::vector<std::string>{"PHOTO.jpg"});
    EXPECT_EQ(ReadFile(m_dir / "PHOTO.jpg"), "P");
}

TEST_F(CaseFoldingRename, ChangesLetterCaseOfAFileWithOtherHardLinks)
{
    WriteFile(m_dir / "photo.jpg", "P");
    ASSERT_EQ(link((m_dir / "photo.jpg").c_str(), (m_dir / "other.jpg").c_str()), 0);
    EXPECT_EQ(RenameNoReplace(m_dir / "photo.jpg", m_dir / "Photo.jpg"), FsCause::None);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Photo.jpg", "other.jpg"}));
}

TEST_F(CaseFoldingRename, RefusesOtherFileInOtherLetterCase)
{
    WriteFile(m_dir / "a.jpg", "A");
    WriteFile(m_dir / "b.jpg", "B");
    EXPECT_EQ(RenameNoReplace(m_dir / "a.jpg", m_dir / "B.JPG"), FsCause::Exists);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_EQ(ReadFile(m_dir / "b.jpg"), "B");
}

// Whatever call fails, and wherever in the rename it fails, the folder ends either as it
// was or with the one file moved: never a replaced target, never a second name left.
class RenameUnderFaults : public ::testing::Test {
protected:
    using Folder = std::map<std::string, std::string>; // name -> content
    Folder Read() const { return ReadFolder(m_dir.path()); }
    // Each case starts from an empty folder.
    void Empty() const
    {
        std::filesystem::remove_all(m_dir.path());
        std::filesystem::create_directory(m_dir.path());
    }

    TempDir m_dir;
};

constexpr FsKind kFsKinds[] = {FsKind::Native, FsKind::NoReplaceFlagRefused, FsKind::NoHardLinks};

TEST_F(RenameUnderFaults, EndsAsItWasOrWithTheFileMoved)
{
    struct Target {
        const char* why;
        const char* name;
        const char* setUp; // "file": another file, "hardlink": a second name of the source
    };
    const std::vector<Target> targets = {
        {"a free name", "b.txt", ""}, {"another file", "b.txt", "file"}, {"a hard link", "b.txt", "hardlink"}};
    for (const Target& target : targets) {
        for (FsKind kind : kFsKinds) {
            for (std::size_t call = 0; call < kFsCallCount; ++call) {
                for (int skip = 0; skip < 3; ++skip) {
                    SCOPED_TRACE(std::string(target.why) + ", " + FsKindName(kind) + ", "
                                 + FsCallName(static_cast<FsCall>(call)) + " after " + std::to_string(skip));
                    Empty();
                    WriteFile(m_dir / "a.txt", "A");
                    if (std::string(target.setUp) == "file") {
                        WriteFile(m_dir / target.name, "B");
                    } else if (std::string(target.setUp) == "hardlink") {
                        ASSERT_EQ(link((m_dir / "a.txt").c_str(), (m_dir / target.name).c_str()), 0);
                    }
                    const Folder before = Read();
                    Folder moved = before;
                    moved.erase("a.txt");
                    moved[target.name] = "A";

                    FaultInjection faults(kind);
                    faults.Inject(static_cast<FsCall>(call), EIO, skip);
                    const FsCause result = RenameNoReplace(m_dir / "a.txt", m_dir / target.name);
                    if (std::string(target.setUp).empty()) {
                        EXPECT_EQ(Read(), result == FsCause::None ? moved : before);
                        if (result != FsCause::None && faults.Fired() == 1) {
                            EXPECT_EQ(result, FsCause::IoError) << "the failed call's own error decides the text";
                        }
                    } else {
                        EXPECT_NE(result, FsCause::None);
                        EXPECT_EQ(Read(), before);
                    }
                }
            }
        }
    }
}

// A script's fail-rename fails the operation's first call. Every error it can name must end
// the whole operation with that error and leave the folder as it was, on every file system
// played: were the first call ever one whose error RenameNoReplace answers with a fallback
// (EEXIST, EINVAL, EPERM...), the fault would rename after all or report another error.
TEST_F(RenameUnderFaults, FailRenameEndsTheOperationWithItsErrorAndTouchesNothing)
{
    for (FsKind kind : kFsKinds) {
        for (const bool targetExists : {false, true}) {
            for (const int err : NamedErrnos()) {
                SCOPED_TRACE(std::string(FsKindName(kind)) + (targetExists ? ", onto a file, " : ", ")
                             + ErrnoName(err));
                Empty();
                WriteFile(m_dir / "a.txt", "A");
                if (targetExists)
                    WriteFile(m_dir / "b.txt", "B");
                const Folder before = Read();

                FaultInjection faults(kind);
                faults.FailNextRename(err);
                EXPECT_EQ(RenameNoReplace(m_dir / "a.txt", m_dir / "b.txt"), CauseOfErrno(err));
                EXPECT_EQ(faults.PendingRenameFaults(), 0);
                EXPECT_EQ(Read(), before);
            }
        }
    }
}

TEST_F(RenameUnderFaults, FailRenameFaultsServeOneOperationEachInOrder)
{
    for (FsKind kind : kFsKinds) {
        SCOPED_TRACE(FsKindName(kind));
        Empty();
        WriteFile(m_dir / "a.txt", "A");
        FaultInjection faults(kind);
        faults.FailNextRename(EACCES);
        faults.FailNextRename(ENOSPC);
        EXPECT_EQ(faults.PendingRenameFaults(), 2);
        EXPECT_EQ(RenameNoReplace(m_dir / "a.txt", m_dir / "b.txt"), FsCause::AccessDenied);
        EXPECT_EQ(faults.PendingRenameFaults(), 1);
        EXPECT_EQ(RenameNoReplace(m_dir / "a.txt", m_dir / "b.txt"), FsCause::NoSpace);
        EXPECT_EQ(faults.PendingRenameFaults(), 0);
        EXPECT_EQ(Read(), (Folder{{"a.txt", "A"}}));
        EXPECT_EQ(RenameNoReplace(m_dir / "a.txt", m_dir / "b.txt"), FsCause::None);

        faults.FailNextRename(EIO);
        faults.ClearPending();
        EXPECT_EQ(faults.PendingRenameFaults(), 0);
        EXPECT_EQ(RenameNoReplace(m_dir / "b.txt", m_dir / "c.txt"), FsCause::None);
        EXPECT_EQ(Read(), (Folder{{"c.txt", "A"}}));
    }
}

} // namespace
