#include "WinFiles.h"

#include "core/listing/FileRecord.h"
#include "core/listing/FileTable.h"
#include "core/listing/FolderWalk.h"
#include "core/rename/RingRename.h"

#include <gtest/gtest.h>

#include <vector>

// Listed files renamed as the dialog renames them, on Windows: records from a walk, each
// renamed through its folder checked by identity.

namespace {

std::vector<FILESTRUCT> Walked(const std::string& path)
{
    std::vector<FILESTRUCT> found;
    FolderWalk walk([&](const FolderRef& folder, std::string name, const EntryStamp& stamp) {
        FILESTRUCT rec;
        rec.strDir = folder;
        rec.strName = rec.strOrigName = name.substr(0, name.rfind('.'));
        rec.strExt = name.substr(name.rfind('.') + 1);
        rec.stEntry = stamp;
        rec.nID = static_cast<int>(found.size()) + 1;
        found.push_back(rec);
        return true;
    });
    walk.Walk(path);
    return found;
}

std::vector<std::string> Names(const std::wstring& folder)
{
    std::vector<std::string> names;
    for (const std::wstring& name : NamesIn(folder))
        names.push_back(Utf8(name));
    return names;
}

// "\" separates on Windows, so a new name holding one puts the file in that sub-folder,
// as "/" does on Linux; a record's folder is the real folder, named with "\".
TEST(Win32Records, ANewNameWithASeparatorLeadsIntoASubFolder)
{
    WinTempDir dir;
    ASSERT_TRUE(MakeFolder(dir.widePath() + L"sub"));
    ASSERT_TRUE(MakeFile(dir.widePath() + L"a.txt", "a"));
    std::vector<FILESTRUCT> records = Walked(dir.path() + "a.txt");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].strDir.path(), dir.path());
    HeldFolder held;
    EXPECT_EQ(RenameRecordTo(records[0], "sub\\b", held).error, FsCause::None);
    EXPECT_EQ(Names(dir.widePath() + L"sub"), (std::vector<std::string>{"b.txt"}));
    EXPECT_EQ(Names(dir.widePath()), (std::vector<std::string>{"sub"}));
}

// Windows has no atomic exchange of two names: a swap goes through a swap name and ends
// with each file under the other's name and nothing else left.
TEST(Win32Records, TwoFilesSwapNames)
{
    WinTempDir dir;
    ASSERT_TRUE(MakeFile(dir.widePath() + L"one.txt", "1"));
    ASSERT_TRUE(MakeFile(dir.widePath() + L"two.txt", "2"));
    FileTable files;
    for (const FILESTRUCT& rec : Walked(dir.path()))
        ASSERT_TRUE(files.appendUnlessListed(rec));
    ASSERT_EQ(files.size(), 2u);
    const std::string first = files[0].strName;
    const std::string second = files[1].strName;
    const std::vector<RingMove> ring = {{0, second}, {1, first}};
    HeldFolder held;
    const RingOutcome out = CloseRing(files, ring, held);
    EXPECT_EQ(out.error, FsCause::None);
    EXPECT_EQ(Names(dir.widePath()), (std::vector<std::string>{"one.txt", "two.txt"}));
    EXPECT_EQ(ContentOf(dir.widePath() + L"one.txt"), "2");
    EXPECT_EQ(ContentOf(dir.widePath() + L"two.txt"), "1");
}

} // namespace
