// A record's rename goes through its folder as it was listed, checked by identity, and
// only while the name still holds the listed file; races with another process end with
// no unlisted entry renamed.
#include "core/listing/FileRecord.h"
#include "core/listing/FolderWalk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Folder = std::map<std::string, std::string>;

// The record of the file at path as a drop lists it.
FILESTRUCT Listed(const std::string& path)
{
    FILESTRUCT rec;
    bool found = false;
    // Fills rec and found by reference, so both are set once Walk has returned. The last dot
    // divides the name: "a.txt" becomes "a" and "txt". The stamp taken here is what a later rename
    // can hold the file against.
    FolderWalk walk([&](const FolderRef& folder, std::string name, const EntryStamp& stamp) {
        rec.strDir = folder;
        rec.strName = name.substr(0, name.rfind('.'));
        rec.strExt = name.substr(name.rfind('.') + 1);
        rec.strOrigName = rec.strName;
        rec.stEntry = stamp;
        found = true;
        return true;
    });
    walk.Walk(path);
    EXPECT_TRUE(found) << path;
    return rec;
}

// A rename on its own, through its folder opened afresh.
RenameResult RenameAlone(const FILESTRUCT& rec, const std::string& base)
{
    HeldFolder fresh;
    return RenameRecordTo(rec, base, fresh);
}

class RenameByHandle : public ::testing::Test {
protected:
    // The test framework builds a new fixture object for each test, so no test sees the entries of
    // another.
    TempDir m_dir;
};

TEST_F(RenameByHandle, AFolderReplacedSinceListingFailsAsNotFound)
{
    ASSERT_EQ(mkdir((m_dir / "d").c_str(), 0700), 0);
    WriteFile(m_dir / "d/a.txt", "listed");
    const FILESTRUCT rec = Listed(m_dir / "d/a.txt");
    // The listed folder is moved away, not deleted. It still exists when the new "d" is made, so
    // the two cannot share an inode number and only the path is the same.
    ASSERT_EQ(rename((m_dir / "d").c_str(), (m_dir / "away").c_str()), 0);
    ASSERT_EQ(mkdir((m_dir / "d").c_str(), 0700), 0);
    WriteFile(m_dir / "d/a.txt", "other");
    EXPECT_EQ(RenameAlone(rec, "b").error, FsCause::NotFound);
    // Both folders are read back: neither the file now at the old path nor the listed one in its
    // new place may have changed.
    EXPECT_EQ(ReadFolder(m_dir / "d"), (Folder{{"a.txt", "other"}}));
    EXPECT_EQ(ReadFolder(m_dir / "away"), (Folder{{"a.txt", "listed"}}));
}

TEST_F(RenameByHandle, TheFolderIsKeptByItsRealPathNotThroughTheLink)
{
    ASSERT_EQ(mkdir((m_dir / "d1").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((m_dir / "d2").c_str(), 0700), 0);
    WriteFile(m_dir / "d1/a.txt", "listed");
    WriteFile(m_dir / "d2/a.txt", "other");
    ASSERT_EQ(symlink("d1", (m_dir / "link").c_str()), 0);
    const FILESTRUCT rec = Listed(m_dir / "link/a.txt");
    // The record holds the folder the link led to at listing time. Had it kept "link/", the switch
    // to "d2" below would send the rename to the wrong "a.txt".
    EXPECT_EQ(rec.strDir.path(), m_dir / "d1/");
    ASSERT_EQ(unlink((m_dir / "link").c_str()), 0);
    ASSERT_EQ(symlink("d2", (m_dir / "link").c_str()), 0);
    EXPECT_EQ(RenameAlone(rec, "b").error, FsCause::None);
    EXPECT_EQ(ReadFolder(m_dir / "d1"), (Folder{{"b.txt", "listed"}}));
    EXPECT_EQ(ReadFolder(m_dir / "d2"), (Folder{{"a.txt", "other"}}));
}

TEST_F(RenameByHandle, OnlyTheListedFileIsRenamed)
{
    struct Case {
        const char* why;
        // Puts something else at the listed path, after the record was made and before the rename.
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*replace)(const std::string& path);
        FsCause error;
    };
    const std::vector<Case> cases = {
        // Made before the listed file goes, so it cannot take over its inode number.
        {"another file",
         [](const std::string& p) { WriteFile(p + ".new", "x"), rename((p + ".new").c_str(), p.c_str()); },
         FsCause::NotFound},
        {"a folder", [](const std::string& p) { unlink(p.c_str()), mkdir(p.c_str(), 0700); }, FsCause::IsFolder},
        {"a link", [](const std::string& p) { unlink(p.c_str()), symlink("b.txt", p.c_str()); }, FsCause::NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case gets its own folder, so what one replacement leaves behind cannot affect the
        // next.
        TempDir dir;
        WriteFile(dir / "a.txt", "listed");
        const FILESTRUCT rec = Listed(dir / "a.txt");
        c.replace(dir / "a.txt");
        EXPECT_EQ(RenameAlone(rec, "c").error, c.error);
        struct stat st {};
        // lstat() looks at the entry itself. In the link case the target "b.txt" does not exist,
        // so stat() would report "c.txt" as missing even if the link had been renamed to it.
        EXPECT_NE(lstat((dir / "c.txt").c_str(), &st), 0);
    }
}

TEST_F(RenameByHandle, ANameWithNulIsAnInvalidName)
{
    WriteFile(m_dir / "a.txt", "A");
    const FILESTRUCT rec = Listed(m_dir / "a.txt");
    // The explicit length 3 keeps the NUL and the "c" in the string. Built from the pointer alone
    // it would end at "b", a valid name, and the test would check nothing.
    EXPECT_EQ(RenameAlone(rec, std::string("b\0c", 3)).error, FsCause::InvalidName);
    EXPECT_EQ(ReadFolder(m_dir.path()), (Folder{{"a.txt", "A"}}));
}

TEST_F(RenameByHandle, ASlashInTheNewNameNeverFollowsALink)
{
    ASSERT_EQ(mkdir((m_dir / "d").c_str(), 0700), 0);
    WriteFile(m_dir / "d/a.txt", "A");
    ASSERT_EQ(mkdir((m_dir / "elsewhere").c_str(), 0700), 0);
    // A link's relative target counts from the folder that holds the link, so "d/via" leads to
    // "elsewhere" beside "d".
    ASSERT_EQ(symlink("../elsewhere", (m_dir / "d/via").c_str()), 0);
    ASSERT_EQ(mkdir((m_dir / "d/sub").c_str(), 0700), 0);
    FILESTRUCT rec = Listed(m_dir / "d/a.txt");
    // Which error comes back is left open; what matters is that nothing arrives behind the link.
    EXPECT_NE(RenameAlone(rec, "via/b").error, FsCause::None);
    EXPECT_TRUE(ReadFolder(m_dir / "elsewhere").empty());
    // A real subfolder is accepted where the link was not, so the slash alone is no reason to
    // refuse.
    ASSERT_EQ(RenameAlone(rec, "sub/b").error, FsCause::None);
    EXPECT_EQ(ReadFile(m_dir / "d/sub/b.txt"), "A");
    // RenameAlone takes the record as const, so its name is brought up to date by hand. The new
    // name counts from strDir, not from "sub", which is why "a" brings the file back to "d/a.txt".
    rec.strName = "sub/b";
    EXPECT_EQ(RenameAlone(rec, "a").error, FsCause::None);
    EXPECT_EQ(ReadFile(m_dir / "d/a.txt"), "A");
}

TEST_F(RenameByHandle, AFileBeyondPathMaxIsRenamed)
{
    std::string deep = m_dir.path();
    const std::string part(200, 'p');
    // Each level adds 201 bytes, and the loop stops while the path still fits with its ending NUL.
    // With a PATH_MAX of 4096 and a start of 20 bytes, 20 levels give 4040.
    while (deep.size() + 1 + part.size() < PATH_MAX) {
        deep += "/" + part;
        ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
    }
    // mkdir() itself stops at PATH_MAX: go on from a handle.
    int dir = open(deep.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    // Each call gets only the 200-byte part, relative to the open folder, so the length of the
    // whole path does not matter. Four more levels add 804 bytes, which takes the path past
    // PATH_MAX wherever the loop above stopped.
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(mkdirat(dir, part.c_str(), 0700), 0);
        const int next = openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY);
        // The parent may be closed only now, as openat() needed it to reach the child.
        close(dir);
        dir = next;
        deep += "/" + part;
    }
    const int file = openat(dir, "a.txt", O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(file, 0);
    close(file);
    ASSERT_GT(deep.size(), static_cast<std::size_t>(PATH_MAX));

    std::vector<FILESTRUCT> found;
    // The walk starts from the short top folder and has to get down by itself; Listed would hand
    // it the overlong path at once.
    FolderWalk walk([&](const FolderRef& folder, std::string name, const EntryStamp& stamp) {
        FILESTRUCT rec;
        rec.strDir = folder;
        rec.strName = name.substr(0, name.rfind('.'));
        rec.strExt = name.substr(name.rfind('.') + 1);
        rec.stEntry = stamp;
        found.push_back(rec);
        return true;
    });
    walk.Walk(m_dir.path());
    // Just the file is reported, none of the folders passed on the way.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].strDir.path(), deep + "/");
    EXPECT_EQ(RenameAlone(found[0], "b").error, FsCause::None);
    struct stat st {};
    // Checked through the handle kept from the deepest folder, because the full path is too long
    // for a call that takes a path.
    EXPECT_EQ(fstatat(dir, "b.txt", &st, 0), 0);
    close(dir);
    // TempDir's removal cannot reach that deep by path.
    std::system(("rm -rf '" + m_dir.path() + "'/p*").c_str());
}

// Another process swaps the listed file with a folder again and again while the file is
// renamed: whichever way each race falls, the folder never keeps the new name.
TEST_F(RenameByHandle, AFileSwappedWithAFolderDuringTheRenameGoesBack)
{
    WriteFile(m_dir / "a", "A");
    ASSERT_EQ(mkdir((m_dir / "x").c_str(), 0700), 0);
    WriteFile(m_dir / "x/inside", "I");
    FILESTRUCT rec = Listed(m_dir / "a");
    // Atomic because the racer reads it while this thread sets it.
    std::atomic<bool> stop = false;
    std::thread racer([&] {
        // The exchange is one atomic step and needs both names to exist. While "a" is missing it
        // fails without effect, and the loop tries again.
        while (!stop)
            renameat2(AT_FDCWD, (m_dir / "a").c_str(), AT_FDCWD, (m_dir / "x").c_str(), RENAME_EXCHANGE);
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    int renamed = 0, refused = 0;
    while (std::chrono::steady_clock::now() < end) {
        const RenameResult result = RenameAlone(rec, "b");
        struct stat st {};
        // Looked at after each attempt, whatever its result, and with lstat() so that the entry
        // called "b" is judged itself.
        ASSERT_FALSE(lstat((m_dir / "b").c_str(), &st) == 0 && S_ISDIR(st.st_mode)) << "the folder was renamed";
        if (result.failed()) {
            ++refused;
            continue;
        }
        ++renamed;
        // Back for the next round; "a" is free, as the racer needs both names to swap.
        ASSERT_EQ(rename((m_dir / "b").c_str(), (m_dir / "a").c_str()), 0);
    }
    stop = true;
    // The swapping has to be over before the folders are read below.
    racer.join();
    // How many attempts end either way depends on timing, so only their sum is checked.
    EXPECT_GT(renamed + refused, 0);
    // The swaps can stop with the folder under either name, so both places are read: one gives "I"
    // and the other must add nothing.
    EXPECT_EQ(ReadFile(m_dir / "x/inside") + ReadFile(m_dir / "a/inside"), "I");
}

} // namespace
