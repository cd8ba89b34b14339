/*
 * Checks a rename that must not replace its target, using real files in a temporary folder while
 * the calls beneath it are steered to act like different file systems or to fail. One group of
 * tests holds the same expectations for each kind of file system. Another swaps two entries of the
 * call table to play a folder that ignores letter case. The last compares the folder's names and
 * contents before and after a rename in which a chosen call fails. Where single calls are made to
 * fail, the files are laid out first, then the FaultInjection is made, and the rename runs while
 * it lives.
 */
#include "core/fs/RenameNoReplace.h"
#include "FaultInjection.h"
#include "core/fs/FileSystemCalls.h"
#include "core/fs/posix/ErrnoCause.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Renames as a listed file's rename does: its folder opened by path, the names relative
// to it, no listed file to hold it to.
FsCause RenameIn(const std::string& folder, const std::string& from, const std::string& to)
{
    FolderHandle dir;
    // A failed open is the result of the whole operation, so an error injected into this first
    // call comes back to the test as the rename's own cause.
    if (const FsCause cause = OpenListedFolder(folder, std::nullopt, dir); cause != FsCause::None)
        return cause;
    return RenameNoReplaceAt(dir, from, to, EntryStamp{}).error;
}

// Each file system the rename copes with, and the fallback calls it must take there.
struct Mode {
    FsKind kind;
    // True demands at least one link call, whether or not it succeeds; false demands that there is
    // none. The flag below works the same way for the replacing rename.
    bool usesLink;
    bool usesPlainRename;
};

// NoHardLinks sets both flags because the link is still attempted there before the plain rename
// takes over.
constexpr Mode kModes[] = {
    {FsKind::Native, false, false}, {FsKind::NoReplaceFlagRefused, true, false}, {FsKind::NoHardLinks, true, true}};

// Holds one played file system per test. m_dir exists before SetUp and is destroyed after
// TearDown, so the folder outlives the FaultInjection that works on it.
class RenameNoReplaceTest : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override { m_fileSystem.emplace(GetParam().kind); }
    void TearDown() override { m_fileSystem.reset(); }

    FsCause Rename(const std::string& from, const std::string& to) { return RenameIn(m_dir.path(), from, to); }
    int Calls(SeamCall call) { return m_fileSystem->Seam().Calls(call); }

    TempDir m_dir;
    std::optional<FaultInjection> m_fileSystem;
};

TEST_P(RenameNoReplaceTest, MovesFileToFreeName)
{
    WriteFile(m_dir / "a.txt", "A");
    EXPECT_EQ(Rename("a.txt", "b.txt"), FsCause::None);
    EXPECT_FALSE(PathExists(m_dir / "a.txt"));
    EXPECT_EQ(ReadFile(m_dir / "b.txt"), "A");
    // Comparing "called at all" with the flag checks both directions: a fallback that is missing
    // fails the test, and so does one taken where the file system did not need it.
    EXPECT_EQ(Calls(SeamCall::LinkEntry) > 0, GetParam().usesLink);
    EXPECT_EQ(Calls(SeamCall::RenameReplacing) > 0, GetParam().usesPlainRename);
}

TEST_P(RenameNoReplaceTest, IdenticalPathSucceedsOnlyWhenFileExists)
{
    WriteFile(m_dir / "a.txt", "A");
    // The target exists here, yet the answer is None and not Exists, because it is the source
    // itself. The last line keeps that shortcut honest: equal names alone are not enough, the file
    // has to be there.
    EXPECT_EQ(Rename("a.txt", "a.txt"), FsCause::None);
    EXPECT_EQ(ReadFile(m_dir / "a.txt"), "A");
    EXPECT_EQ(Rename("gone.txt", "gone.txt"), FsCause::NotFound);
}

TEST_P(RenameNoReplaceTest, RefusesExistingTargetAndKeepsBothFiles)
{
    WriteFile(m_dir / "a.txt", "A");
    WriteFile(m_dir / "b.txt", "B");
    ASSERT_EQ(mkdir((m_dir / "folder").c_str(), 0700), 0);
    // A second name of the same inode. POSIX rename() given two hard links to one file does
    // nothing and reports success, so a fallback that relied on it would claim a move that never
    // happened.
    ASSERT_EQ(link((m_dir / "a.txt").c_str(), (m_dir / "hard.txt").c_str()), 0);
    // The symbolic link counts as a taken name in itself; b.txt, which it points to, must stay
    // untouched too.
    ASSERT_EQ(symlink("b.txt", (m_dir / "sym").c_str()), 0);

    for (const char* target : {"b.txt", "folder", "hard.txt", "sym"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(Rename("a.txt", target), FsCause::Exists);
        EXPECT_EQ(ReadFile(m_dir / "a.txt"), "A");
        EXPECT_EQ(ReadFile(m_dir / "b.txt"), "B");
        EXPECT_EQ(ReadFile(m_dir / "hard.txt"), "A");
    }
    // The same pair the other way round, so the refusal cannot depend on which of the two names
    // was made first.
    EXPECT_EQ(Rename("hard.txt", "a.txt"), FsCause::Exists);
    EXPECT_TRUE(PathExists(m_dir / "hard.txt"));
}

TEST_P(RenameNoReplaceTest, TargetInSubfolder)
{
    WriteFile(m_dir / "a.txt", "A");
    ASSERT_EQ(mkdir((m_dir / "sub").c_str(), 0700), 0);
    // A target folder that is missing gives the same cause as a missing source, so the source is
    // read afterwards to show that it stayed.
    EXPECT_EQ(Rename("a.txt", "missing/new.txt"), FsCause::NotFound);
    EXPECT_EQ(ReadFile(m_dir / "a.txt"), "A");
    EXPECT_EQ(Rename("a.txt", "sub/new.txt"), FsCause::None);
    EXPECT_EQ(ReadFile(m_dir / "sub/new.txt"), "A");
    // And back again, as a restore does.
    EXPECT_EQ(Rename("sub/new.txt", "a.txt"), FsCause::None);
    EXPECT_EQ(ReadFile(m_dir / "a.txt"), "A");
}

TEST_P(RenameNoReplaceTest, NeverRenamesAFolder)
{
    ASSERT_EQ(mkdir((m_dir / "folder").c_str(), 0700), 0);
    WriteFile(m_dir / "folder/inside.txt", "I");
    // Three targets that could each lead to another answer: the folder's own name, which for a
    // file would succeed, a free name, and a path that passes through the folder being renamed.
    // IsFolder has to win over all of them.
    for (const char* target : {"folder", "moved", "folder/../moved"}) {
        SCOPED_TRACE(target);
        EXPECT_EQ(Rename("folder", target), FsCause::IsFolder);
        EXPECT_EQ(ReadFile(m_dir / "folder/inside.txt"), "I");
    }
}

TEST_P(RenameNoReplaceTest, MissingSourceIsNotFound)
{
    EXPECT_EQ(Rename("gone.txt", "new.txt"), FsCause::NotFound);
    // The fallback paths must not leave an entry under the new name when there was nothing to
    // move.
    EXPECT_FALSE(PathExists(m_dir / "new.txt"));
}

TEST_P(RenameNoReplaceTest, KeepsNonUtf8BytesOfNames)
{
    // 0xff and 0xfe never occur in UTF-8, and 0x80 0x81 below are continuation bytes with no lead
    // byte, so any conversion on the way would lose them. The %s would show up if a name were used
    // as a format string. In both literals the space ends the hex escape, which would otherwise
    // swallow following hex digits.
    const std::string from = "\xff\xfe name.txt";
    const std::string to = "\x80\x81 %s.txt";
    WriteFile(m_dir / from, "X");
    EXPECT_EQ(Rename(from, to), FsCause::None);
    EXPECT_EQ(ReadFile(m_dir / to), "X");
}

INSTANTIATE_TEST_SUITE_P(AllPaths, RenameNoReplaceTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             std::string name = FsKindName(info.param.kind);
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a parameterized test, so hyphens have to go.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(RenameNoReplaceByLink, UndoesLinkWhenSourceCannotBeUnlinked)
{
    TempDir dir;
    WriteFile(dir / "a.txt", "A");
    {
        // With the no-replace flag refused, the rename links b.txt to the file and then unlinks
        // a.txt. The second step fails here, at a moment when both names exist. The block ends the
        // played faults before the folder is examined.
        FaultInjection faults(FsKind::NoReplaceFlagRefused);
        faults.Inject(FsCall::Unlink, EROFS);
        EXPECT_EQ(RenameIn(dir.path(), "a.txt", "b.txt"), FsCause::ReadOnly);
        // One failure only: the call that takes b.txt away again is let through, and the cause
        // reported is still that of the failed unlink.
        EXPECT_EQ(faults.Fired(), 1);
    }
    EXPECT_EQ(ReadFile(dir / "a.txt"), "A");
    struct stat st {};
    EXPECT_NE(lstat((dir / "b.txt").c_str(), &st), 0);
}

// A file system that ignores letter case, played at the seam on this case-sensitive one:
// every look at an entry folds its name to lower case, as long as the folder holds only
// lower-case names, and a rename that must not replace refuses a name taken so.
std::string Folded(std::string name)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and bytes above 0x7f may be negative in a char.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// A look at "PHOTO.jpg" becomes a look at "photo.jpg", so both spellings report the same entry, as
// they would on a file system that ignores case.
FsCause FoldingLookAtEntry(const FolderHandle& dir, const std::string& name, EntryInfo& out)
{
    return PlatformFileSystemCalls().lookAtEntry(dir, Folded(name), out);
}

FsCause FoldingRenameWithoutReplacing(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                                      const std::string& to)
{
    EntryInfo taken;
    // Any other outcome of the look, errors included, passes on to the platform's call, which then
    // gives the answer. The names go there unfolded, so the new spelling reaches the disk as
    // written.
    if (FoldingLookAtEntry(toDir, to, taken) == FsCause::None)
        return FsCause::Exists;
    return PlatformFileSystemCalls().renameWithoutReplacing(fromDir, from, toDir, to);
}

class CaseFoldingRename : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts from the platform's table so that every call but these two stays real. Both have
        // to be replaced together: the look and the refusal must agree on which names are taken.
        FileSystemCalls folding = PlatformFileSystemCalls();
        folding.lookAtEntry = &FoldingLookAtEntry;
        folding.renameWithoutReplacing = &FoldingRenameWithoutReplacing;
        UseFileSystemCalls(folding);
    }
    void TearDown() override { UseFileSystemCalls(PlatformFileSystemCalls()); }

    FsCause Rename(const std::string& from, const std::string& to) { return RenameIn(m_dir.path(), from, to); }

    // Reads the folder directly and not through the folding calls, so the letter case is the one
    // on disk. Sorting makes up for the unspecified order of directory_iterator; it goes by bytes,
    // which puts "Photo.jpg" before "other.jpg".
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
    // The no-replace rename answers Exists, since "PHOTO.jpg" folds to the source's own name. The
    // operation has to notice that the taken entry is the source and still change its spelling.
    EXPECT_EQ(Rename("photo.jpg", "PHOTO.jpg"), FsCause::None);
    EXPECT_EQ(Names(), std::vector<std::string>{"PHOTO.jpg"});
    EXPECT_EQ(ReadFile(m_dir / "PHOTO.jpg"), "P");
}

TEST_F(CaseFoldingRename, ChangesLetterCaseOfAFileWithOtherHardLinks)
{
    WriteFile(m_dir / "photo.jpg", "P");
    // Being the same inode does not settle the matter: a.txt onto its hard link hard.txt must be
    // refused, whereas photo.jpg onto Photo.jpg must go through, even with a link count of two.
    ASSERT_EQ(link((m_dir / "photo.jpg").c_str(), (m_dir / "other.jpg").c_str()), 0);
    EXPECT_EQ(Rename("photo.jpg", "Photo.jpg"), FsCause::None);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Photo.jpg", "other.jpg"}));
}

TEST_F(CaseFoldingRename, RefusesOtherFileInOtherLetterCase)
{
    WriteFile(m_dir / "a.jpg", "A");
    WriteFile(m_dir / "b.jpg", "B");
    // "B.JPG" folds to b.jpg, which is a different file, so this is a real collision and not a
    // change of case.
    EXPECT_EQ(Rename("a.jpg", "B.JPG"), FsCause::Exists);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    EXPECT_EQ(ReadFile(m_dir / "b.jpg"), "B");
}

// Whatever call fails, and wherever in the rename it fails, the folder ends either as it
// was or with the one file moved: never a replaced target, never a second name left.
class RenameUnderFaults : public ::testing::Test {
protected:
    using Folder = std::map<std::string, std::string>; // name -> content
    // Names and contents in one map, so a single comparison catches a lost file, a replaced one
    // and a leftover extra name.
    Folder Read() const { return ReadFolder(m_dir.path()); }
    // Each case starts from an empty folder.
    void Empty() const
    {
        // The folder is made anew under the same path, so a handle opened before this call no
        // longer refers to the folder in use.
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
                // Lets that many calls of the kind through before one fails: with 2, the third is
                // hit. This reaches later uses of a call, such as those that undo an earlier step.
                for (int skip = 0; skip < 3; ++skip) {
                    SCOPED_TRACE(std::string(target.why) + ", " + FsKindName(kind) + ", "
                                 + FsCallName(static_cast<FsCall>(call)) + " after " + std::to_string(skip));
                    Empty();
                    WriteFile(m_dir / "a.txt", "A");
                    // Converted to std::string because == on two const char* would compare
                    // addresses.
                    if (std::string(target.setUp) == "file") {
                        WriteFile(m_dir / target.name, "B");
                    } else if (std::string(target.setUp) == "hardlink") {
                        ASSERT_EQ(link((m_dir / "a.txt").c_str(), (m_dir / target.name).c_str()), 0);
                    }
                    const Folder before = Read();
                    // The only other state allowed: {a.txt: A} becomes {b.txt: A}. It is used for
                    // the free name alone, as a taken target must leave the folder as before.
                    Folder moved = before;
                    moved.erase("a.txt");
                    moved[target.name] = "A";

                    // Made after the files and the snapshot, so that laying them out neither fails
                    // nor uses up the skipped calls.
                    FaultInjection faults(kind);
                    faults.Inject(static_cast<FsCall>(call), EIO, skip);
                    const FsCause result = RenameIn(m_dir.path(), "a.txt", target.name);
                    if (std::string(target.setUp).empty()) {
                        // The result and the disk must agree. A fault may not fire at all, when
                        // this path makes fewer such calls, or the rename may get past it; None is
                        // then right, provided the file has moved.
                        EXPECT_EQ(Read(), result == FsCause::None ? moved : before);
                        if (result != FsCause::None && faults.Fired() == 1) {
                            EXPECT_EQ(result, FsCause::IoError) << "the failed call's own error decides the text";
                        }
                    } else {
                        // Which cause is reported is left open, since the refusal and the injected
                        // error can each come first.
                        EXPECT_NE(result, FsCause::None);
                        EXPECT_EQ(Read(), before);
                    }
                }
            }
        }
    }
}

// A script's fail-rename fails the operation's first call: the open of the folder, or the
// look at the file where a pass holds the folder open already. Every error it can name
// must end the whole operation with that error and leave the folder as it was, on every
// file system played: were the first call ever one whose error the rename answers with a
// fallback (EEXIST, EINVAL, EPERM...), the fault would rename after all or report another
// error.
TEST_F(RenameUnderFaults, FailRenameEndsTheOperationWithItsErrorAndTouchesNothing)
{
    for (FsKind kind : kFsKinds) {
        for (const bool targetExists : {false, true}) {
            for (const bool folderHeld : {false, true}) {
                for (const int err : NamedErrnos()) {
                    SCOPED_TRACE(std::string(FsKindName(kind)) + (targetExists ? ", onto a file" : "")
                                 + (folderHeld ? ", folder held, " : ", ") + ErrnoName(err));
                    Empty();
                    WriteFile(m_dir / "a.txt", "A");
                    if (targetExists)
                        WriteFile(m_dir / "b.txt", "B");
                    const Folder before = Read();
                    FolderHandle held;
                    if (folderHeld) {
                        // Opened before the faults are set, so the open does not use up the fault
                        // and the rename's look at the file is the call that fails.
                        ASSERT_EQ(OpenListedFolder(m_dir.path(), std::nullopt, held), FsCause::None);
                    }

                    FaultInjection faults(kind);
                    faults.FailNextRename(err);
                    const FsCause result = folderHeld ? RenameNoReplaceAt(held, "a.txt", "b.txt", EntryStamp{}).error
                                                      : RenameIn(m_dir.path(), "a.txt", "b.txt");
                    EXPECT_EQ(result, CauseOfErrno(err));
                    // Shows that the fault was really used. With EEXIST and b.txt present, the
                    // result would be Exists and the folder unchanged even if the fault had never
                    // been reached.
                    EXPECT_EQ(faults.PendingRenameFaults(), 0);
                    EXPECT_EQ(Read(), before);
                }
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
        // Two faults queued at once: the first rename takes EACCES and leaves one, the second
        // takes ENOSPC and leaves none, and the third finds nothing pending and moves the file.
        faults.FailNextRename(EACCES);
        faults.FailNextRename(ENOSPC);
        EXPECT_EQ(faults.PendingRenameFaults(), 2);
        EXPECT_EQ(RenameIn(m_dir.path(), "a.txt", "b.txt"), FsCause::AccessDenied);
        EXPECT_EQ(faults.PendingRenameFaults(), 1);
        EXPECT_EQ(RenameIn(m_dir.path(), "a.txt", "b.txt"), FsCause::NoSpace);
        EXPECT_EQ(faults.PendingRenameFaults(), 0);
        EXPECT_EQ(Read(), (Folder{{"a.txt", "A"}}));
        EXPECT_EQ(RenameIn(m_dir.path(), "a.txt", "b.txt"), FsCause::None);

        faults.FailNextRename(EIO);
        // A dropped fault must not reach the next rename, which therefore succeeds.
        faults.ClearPending();
        EXPECT_EQ(faults.PendingRenameFaults(), 0);
        EXPECT_EQ(RenameIn(m_dir.path(), "b.txt", "c.txt"), FsCause::None);
        EXPECT_EQ(Read(), (Folder{{"c.txt", "A"}}));
    }
}

} // namespace
