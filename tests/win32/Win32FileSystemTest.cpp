#include "WinFiles.h"

#include "core/fs/DirectoryReader.h"
#include "core/fs/FileSystem.h"
#include "core/fs/RenameNoReplace.h"
#include "core/fs/win32/Win32Cause.h"
#include "core/listing/FolderWalk.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <map>
#include <vector>

// The Windows side of the file-system seam, on the disk Wine gives (a Linux file system
// below it). Where Wine's answers differ from a Windows volume's, each test says which it
// relies on.

namespace {

class Win32FileSystem : public ::testing::Test {
protected:
    // The temporary folder, held open as a listed file's folder is.
    FolderHandle Folder(const std::string& relative = "")
    {
        FolderHandle folder;
        EXPECT_EQ(OpenFolder(tmp.path() + relative, folder), FsCause::None) << relative;
        return folder;
    }

    std::wstring At(const std::string& relative) const { return tmp.widePath() + Utf16(relative); }

    std::vector<std::string> Listed(const std::string& relative = "")
    {
        std::vector<std::string> names;
        for (const std::wstring& name : NamesIn(At(relative)))
            names.push_back(Utf8(name));
        return names;
    }

    WinTempDir tmp;
};

using Names = std::vector<std::string>;

TEST_F(Win32FileSystem, FoldersAreKnownByVolumeAndFileIdHoweverSpelt)
{
    ASSERT_TRUE(MakeFolder(At("one")));
    ASSERT_TRUE(MakeFolder(At("two")));
    ReachedFolder one;
    ReachedFolder two;
    ASSERT_EQ(ReachFolder(tmp.path() + "one", one), FsCause::None);
    ASSERT_EQ(ReachFolder(tmp.path() + "two", two), FsCause::None);
    // stat() under mingw gives every folder one identity: these are ids, not that.
    EXPECT_NE(one.identity, two.identity);
    EXPECT_NE(one.identity.file, 0u);
    EXPECT_EQ(one.realPath.back(), '\\');
    // Either separator, another letter case, a "." or ".." on the way: the same folder.
    std::string forward = tmp.path() + "ONE";
    for (char& c : forward)
        c = c == '\\' ? '/' : c;
    for (const std::string& spelling : {forward, tmp.path() + "two\\..\\One\\.", std::string(one.realPath)}) {
        ReachedFolder again;
        ASSERT_EQ(ReachFolder(spelling, again), FsCause::None) << spelling;
        EXPECT_EQ(again.identity, one.identity) << spelling;
    }
    ReachedFolder file;
    ASSERT_TRUE(MakeFile(At("plain.txt"), "x"));
    EXPECT_EQ(ReachFolder(tmp.path() + "plain.txt", file), FsCause::NotAFolder);
    EXPECT_EQ(ReachFolder(tmp.path() + "missing", file), FsCause::NotFound);
}

TEST_F(Win32FileSystem, ListingGivesEachEntryTheIdThatALookFinds)
{
    ASSERT_TRUE(MakeFile(At("a.txt"), "a"));
    ASSERT_TRUE(MakeFile(At("b.txt"), "b"));
    ASSERT_TRUE(MakeFolder(At("sub")));
    FolderHandle read = Folder();
    std::map<std::string, EntryKind> kinds;
    for (const DirectoryEntry& entry : ReadDirectoryAt(read))
        kinds[entry.name] = entry.kind;
    EXPECT_EQ(kinds,
              (std::map<std::string, EntryKind>{
                  {"a.txt", EntryKind::File}, {"b.txt", EntryKind::File}, {"sub", EntryKind::Directory}}));
    // The walk's look after the read takes the listing's; a fresh handle asks the disk.
    FolderHandle fresh = Folder();
    for (const auto& [name, kind] : kinds) {
        EntryInfo listed;
        EntryInfo looked;
        ASSERT_EQ(LookAtEntry(read, name, listed), FsCause::None) << name;
        ASSERT_EQ(LookAtEntry(fresh, name, looked), FsCause::None) << name;
        EXPECT_EQ(listed.identity, looked.identity) << name;
        EXPECT_EQ(listed.kind, looked.kind) << name;
        EXPECT_EQ(looked.names, 1u) << name;
    }
    // A look after the listing was used asks the disk again: a file renamed since is gone.
    ASSERT_TRUE(MoveFileExW((L"\\\\?\\" + At("a.txt")).c_str(), (L"\\\\?\\" + At("c.txt")).c_str(), 0));
    EntryInfo gone;
    EXPECT_EQ(LookAtEntry(read, "a.txt", gone), FsCause::NotFound);
}

TEST_F(Win32FileSystem, AFileKeepsItsIdAcrossARename)
{
    ASSERT_TRUE(MakeFile(At("before.txt"), "kept"));
    FolderHandle dir = Folder();
    EntryInfo before;
    ASSERT_EQ(LookAtEntry(dir, "before.txt", before), FsCause::None);
    ASSERT_FALSE(RenameNoReplaceAt(dir, "before.txt", "after.txt", StampOf(before)).failed());
    EntryInfo after;
    ASSERT_EQ(LookAtEntry(dir, "after.txt", after), FsCause::None);
    EXPECT_EQ(after.identity, before.identity);
    EXPECT_EQ(Listed(), (Names{"after.txt"}));
    EXPECT_EQ(ContentOf(At("after.txt")), "kept");
}

// Whatever holds the new name stays: another file, the same name in other letter case, or
// another hard link of the file itself (which Wine would "rename" onto by changing nothing,
// and Windows refuses).
TEST_F(Win32FileSystem, ARenameNeverReplaces)
{
    struct Case {
        const char* to;
        const char* existing;
        bool hardLink;
    };
    const std::vector<Case> cases = {
        {"b.txt", "b.txt", false},
        {"B.TXT", "b.txt", false},
        {"link.txt", "link.txt", true},
        {"sub", "sub", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        WinTempDir own;
        const std::wstring from = own.widePath() + L"a.txt";
        const std::wstring existing = own.widePath() + Utf16(c.existing);
        ASSERT_TRUE(MakeFile(from, "source"));
        const bool made = c.hardLink
            ? CreateHardLinkW((L"\\\\?\\" + existing).c_str(), (L"\\\\?\\" + from).c_str(), nullptr) != 0
            : std::string(c.existing) == "sub" ? MakeFolder(existing)
                                               : MakeFile(existing, "target");
        ASSERT_TRUE(made);
        const std::vector<std::wstring> before = NamesIn(own.widePath());
        FolderHandle dir;
        ASSERT_EQ(OpenFolder(own.path(), dir), FsCause::None);
        EXPECT_EQ(RenameNoReplaceAt(dir, "a.txt", c.to, {}).error, FsCause::Exists);
        EXPECT_EQ(NamesIn(own.widePath()), before);
        EXPECT_EQ(ContentOf(from), "source");
        if (!c.hardLink && std::string(c.existing) != "sub") {
            EXPECT_EQ(ContentOf(existing), "target");
        }
    }
}

// Wine, over a file system that folds nothing, answers success to a change of letter case
// and keeps the old name; Windows renames. Either way the new spelling is what is listed.
TEST_F(Win32FileSystem, ACaseOnlyRenameTakesTheNewSpelling)
{
    ASSERT_TRUE(MakeFile(At("photo.jpg"), "picture"));
    FolderHandle dir = Folder();
    EntryInfo entry;
    ASSERT_EQ(LookAtEntry(dir, "photo.jpg", entry), FsCause::None);
    const RenameResult result = RenameNoReplaceAt(dir, "photo.jpg", "Photo.JPG", StampOf(entry));
    EXPECT_FALSE(result.failed()) << static_cast<int>(result.error);
    EXPECT_EQ(Listed(), (Names{"Photo.JPG"}));
    EXPECT_EQ(ContentOf(At("Photo.JPG")), "picture");
}

TEST_F(Win32FileSystem, LongPathsAreReachedWhole)
{
    std::string relative;
    for (int level = 0; level < 4; ++level) {
        relative += std::string(100, static_cast<char>('a' + level)) + "\\";
        ASSERT_TRUE(MakeFolder(At(relative)));
    }
    ASSERT_GT(tmp.path().size() + relative.size(), 400u);
    ASSERT_TRUE(MakeFile(At(relative + "deep.txt"), "deep"));
    ReachedFolder reached;
    ASSERT_EQ(ReachFolder(tmp.path() + relative, reached), FsCause::None);
    EXPECT_EQ(reached.realPath.size(), tmp.path().size() + relative.size()) << reached.realPath;
    FolderHandle dir;
    ASSERT_EQ(OpenFolder(reached.realPath, dir), FsCause::None);
    ASSERT_FALSE(RenameNoReplaceAt(dir, "deep.txt", "deeper.txt", {}).failed());
    EXPECT_EQ(ContentOf(At(relative + "deeper.txt")), "deep");
    // A folder of a long path's walk is entered and its file found.
    std::vector<std::string> found;
    FolderWalk walk([&](const FolderRef& folder, std::string name, const EntryStamp&) {
        found.push_back(folder.path() + name);
        return true;
    });
    walk.Walk(tmp.path() + relative.substr(0, 101));
    EXPECT_EQ(found, (Names{tmp.path() + relative + "deeper.txt"}));
}

// The walk lets go of the folders above a deep one and takes each back through its
// sub-folder's parent, checked by identity: every file of a deep tree is found once.
TEST_F(Win32FileSystem, AWalkDeeperThanTheFoldersItHoldsFindsEveryFile)
{
    constexpr int kDepth = 60;
    std::string relative;
    Names expected;
    for (int level = 0; level < kDepth; ++level) {
        relative += "d\\";
        ASSERT_TRUE(MakeFolder(At(relative)));
        ASSERT_TRUE(MakeFile(At(relative + "f" + std::to_string(level)), ""));
        ASSERT_TRUE(MakeFile(At(relative + "g" + std::to_string(level)), ""));
        expected.push_back(tmp.path() + relative + "f" + std::to_string(level));
        expected.push_back(tmp.path() + relative + "g" + std::to_string(level));
    }
    Names found;
    FolderWalk walk([&](const FolderRef& folder, std::string name, const EntryStamp&) {
        found.push_back(folder.path() + name);
        return true;
    });
    walk.Walk(tmp.path() + "d");
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

// A name that ends in a dot or a space, which another program made through a \\?\ path, is
// listed and renamed exactly as spelt; it is never the name without them.
TEST_F(Win32FileSystem, TrailingDotsAndSpacesAreKeptExactly)
{
    for (const char* name : {"dot.", "space ", "both. ", "..dots.."}) {
        SCOPED_TRACE(name);
        WinTempDir own;
        ASSERT_TRUE(MakeFile(own.widePath() + Utf16(name), name));
        FolderHandle dir;
        ASSERT_EQ(OpenFolder(own.path(), dir), FsCause::None);
        std::vector<DirectoryEntry> listed = ReadDirectoryAt(dir);
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].name, name);
        std::string trimmed(name);
        while (trimmed.back() == '.' || trimmed.back() == ' ')
            trimmed.pop_back();
        EntryInfo entry;
        EXPECT_EQ(LookAtEntry(dir, trimmed, entry), FsCause::NotFound) << trimmed;
        const std::string renamed = std::string(name) + "x";
        ASSERT_FALSE(RenameNoReplaceAt(dir, name, renamed, {}).failed());
        ASSERT_FALSE(RenameNoReplaceAt(dir, renamed, name, {}).failed());
        EXPECT_EQ(NamesIn(own.widePath()), std::vector<std::wstring>{Utf16(name)});
        EXPECT_EQ(ContentOf(own.widePath() + Utf16(name)), name);
    }
}

// Windows' own rules for a name given or typed: "README." is README, and a name in other
// letter case is the file as the disk spells it (one row per file, however spelt).
TEST_F(Win32FileSystem, AGivenNameIsReadByWindowsRules)
{
    ASSERT_TRUE(MakeFile(At("README"), "r"));
    ASSERT_TRUE(MakeFile(At("Photo.JPG"), "p"));
    struct Case {
        const char* given;
        const char* listed;
    };
    for (const Case& c : std::vector<Case>{
             {"README.", "README"}, {"readme", "README"}, {"photo.jpg", "Photo.JPG"}, {"PHOTO.jpg. ", "Photo.JPG"}}) {
        SCOPED_TRACE(c.given);
        std::vector<std::string> found;
        FolderWalk walk([&](const FolderRef&, std::string name, const EntryStamp& stamp) {
            found.push_back(name);
            EXPECT_TRUE(stamp.known());
            return true;
        });
        walk.Walk(tmp.path() + c.given);
        EXPECT_EQ(found, (Names{c.listed}));
    }
    // A new name is made as spelt, a dot at its end too: the name a file had before
    // (made by another program) must come back exactly on Restore.
    FolderHandle dir = Folder();
    ASSERT_FALSE(RenameNoReplaceAt(dir, "README", "notes.", {}).failed());
    EXPECT_EQ(Listed(), (Names{"Photo.JPG", "notes."}));
}

TEST_F(Win32FileSystem, NamesOutsideAsciiRoundTrip)
{
    const std::string from = "caf\xC3\xA9 \xE2\x98\x83.txt";
    const std::string to = "\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80.txt";
    ASSERT_TRUE(MakeFile(At(from), "x"));
    FolderHandle dir = Folder();
    std::vector<DirectoryEntry> listed = ReadDirectoryAt(dir);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].name, from);
    ASSERT_FALSE(RenameNoReplaceAt(dir, from, to, {}).failed());
    EXPECT_EQ(Listed(), (Names{to}));
}

// The rename acts on the file it checked: one swapped in under the name after the listing
// is left alone, wherever the listed file went.
TEST_F(Win32FileSystem, AFileSwappedInAfterTheListingIsNotRenamed)
{
    ASSERT_TRUE(MakeFile(At("a.txt"), "listed"));
    FolderHandle dir = Folder();
    EntryInfo listed;
    ASSERT_EQ(LookAtEntry(dir, "a.txt", listed), FsCause::None);
    ASSERT_TRUE(MoveFileExW((L"\\\\?\\" + At("a.txt")).c_str(), (L"\\\\?\\" + At("moved.txt")).c_str(), 0));
    ASSERT_TRUE(MakeFile(At("a.txt"), "newcomer"));
    EXPECT_EQ(RenameNoReplaceAt(dir, "a.txt", "b.txt", StampOf(listed)).error, FsCause::NotFound);
    EXPECT_EQ(Listed(), (Names{"a.txt", "moved.txt"}));
    EXPECT_EQ(ContentOf(At("a.txt")), "newcomer");
}

// A record whose folder was replaced by another of the same name renames nothing.
TEST_F(Win32FileSystem, AListedFolderMustStillBeTheSameFolder)
{
    ASSERT_TRUE(MakeFolder(At("dir")));
    ReachedFolder reached;
    ASSERT_EQ(ReachFolder(tmp.path() + "dir", reached), FsCause::None);
    const FolderIdentity identity{reached.identity.volume, reached.identity.file};
    reached.handle.reset();
    ASSERT_TRUE(MoveFileExW((L"\\\\?\\" + At("dir")).c_str(), (L"\\\\?\\" + At("old")).c_str(), 0));
    ASSERT_TRUE(MakeFolder(At("dir")));
    FolderHandle opened;
    EXPECT_EQ(OpenListedFolder(reached.realPath, identity, opened), FsCause::NotFound);
    EXPECT_EQ(OpenListedFolder(tmp.path() + "old", identity, opened), FsCause::None);
}

TEST_F(Win32FileSystem, FailuresGiveTheirCause)
{
    ASSERT_TRUE(MakeFile(At("a.txt"), "a"));
    ASSERT_TRUE(MakeFolder(At("sub")));
    FolderHandle dir = Folder();
    struct Case {
        const char* from;
        const char* to;
        FsCause cause;
    };
    const std::vector<Case> cases = {
        {"missing.txt", "b.txt", FsCause::NotFound}, {"a.txt", "b?.txt", FsCause::InvalidName},
        {"a.txt", "b*.txt", FsCause::InvalidName},   {"a.txt", "nowhere\\b.txt", FsCause::NotFound},
        {"sub", "renamed", FsCause::IsFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        EXPECT_EQ(RenameNoReplaceAt(dir, c.from, c.to, {}).error, c.cause);
    }
    EXPECT_EQ(Listed(), (Names{"a.txt", "sub"}));
    // A file that another program holds open without letting others rename it.
    const HANDLE held = CreateFileW((L"\\\\?\\" + At("a.txt")).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(RenameNoReplaceAt(dir, "a.txt", "b.txt", {}).error, FsCause::Busy);
    CloseHandle(held);
    EXPECT_EQ(Listed(), (Names{"a.txt", "sub"}));
    EXPECT_EQ(RemoveEntry(dir, "sub"), FsCause::IsFolder);
    FolderHandle child;
    EXPECT_EQ(OpenChildFolder(dir, "a.txt", child), FsCause::NotAFolder);
    EXPECT_EQ(CreatePlaceholder(dir, "A.TXT"), FsCause::Exists);
}

TEST(Win32Cause, ErrorCodesBecomeCauses)
{
    const std::vector<std::pair<DWORD, FsCause>> cases = {
        {ERROR_SUCCESS, FsCause::None},
        {ERROR_FILE_NOT_FOUND, FsCause::NotFound},
        {ERROR_PATH_NOT_FOUND, FsCause::NotFound},
        {ERROR_DIRECTORY, FsCause::NotAFolder},
        {ERROR_FILENAME_EXCED_RANGE, FsCause::NameTooLong},
        {ERROR_ACCESS_DENIED, FsCause::AccessDenied},
        {ERROR_WRITE_PROTECT, FsCause::ReadOnly},
        {ERROR_SHARING_VIOLATION, FsCause::Busy},
        {ERROR_INVALID_NAME, FsCause::InvalidName},
        {ERROR_ALREADY_EXISTS, FsCause::Exists},
        {ERROR_FILE_EXISTS, FsCause::Exists},
        {ERROR_NOT_SAME_DEVICE, FsCause::CrossDevice},
        {ERROR_DISK_FULL, FsCause::NoSpace},
        {ERROR_TOO_MANY_LINKS, FsCause::TooManyLinks},
        {ERROR_NOT_SUPPORTED, FsCause::Unsupported},
        {ERROR_CRC, FsCause::IoError},
        {ERROR_TOO_MANY_OPEN_FILES, FsCause::TooManyOpen},
        {ERROR_NOT_ENOUGH_MEMORY, FsCause::NoMemory},
        {ERROR_ARENA_TRASHED, FsCause::Other},
    };
    for (const auto& [code, cause] : cases)
        EXPECT_EQ(CauseOfWin32Error(code), cause) << code;
    EXPECT_EQ(CauseOfStatus(static_cast<LONG>(0xC00000BA)), FsCause::IsFolder);
    EXPECT_EQ(CauseOfStatus(static_cast<LONG>(0xC0000035)), FsCause::Exists);
    EXPECT_EQ(CauseOfStatus(static_cast<LONG>(0xC0000034)), FsCause::NotFound);
}

// A link or junction met inside a folder is listed, never walked.
TEST_F(Win32FileSystem, ALinkToAFolderIsNotOpenedAsOne)
{
    ASSERT_TRUE(MakeFolder(At("target")));
    ASSERT_TRUE(MakeFile(At("target\\inside.txt"), "x"));
    if (!CreateSymbolicLinkW((L"\\\\?\\" + At("link")).c_str(), (L"\\\\?\\" + At("target")).c_str(),
                             SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
        || GetFileAttributesW((L"\\\\?\\" + At("link")).c_str()) == INVALID_FILE_ATTRIBUTES)
        // Wine 8 answers success and makes nothing.
        GTEST_SKIP() << "this system makes no symbolic links here";
    FolderHandle dir = Folder();
    EntryInfo entry;
    ASSERT_EQ(LookAtEntry(dir, "link", entry), FsCause::None);
    EXPECT_EQ(entry.kind, EntryKind::Link);
    FolderHandle child;
    EXPECT_NE(OpenChildFolder(dir, "link", child), FsCause::None);
    EXPECT_FALSE(child.valid());
}

} // namespace
