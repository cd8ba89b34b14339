/*
 * Checks that SplitPath cuts a path into folder, name and extension, and that DiskName puts name
 * and extension together again as they were on disk. The folder keeps its final separator, while
 * the extension comes without its dot. A dot at the very end would be lost that way, so the record
 * carries it as a flag.
 */
#include "core/listing/FileRecord.h"
#include "core/text/PathText.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    std::string path, dir, name, ext, fileName; // fileName: the name joined again as on disk
};

TEST(SplitPath, SplitsAtLastSeparatorAndLastDot)
{
    // The last dot counts even as the first character, so ".hidden" has an empty name and the
    // extension "hidden". Dots in the folder part don't count.
    const std::vector<SplitCase> cases = {
        {"/dir/x.txt", "/dir/", "x", "txt", "x.txt"},
        {"/dir/a.b.c", "/dir/", "a.b", "c", "a.b.c"},
        {"/dir/.hidden", "/dir/", "", "hidden", ".hidden"},
        {"/dir/noext", "/dir/", "noext", "", "noext"},
        {"/dir/file.", "/dir/", "file", "", "file."},
        {"/dir/....", "/dir/", "...", "", "...."},
        {"/dir.d/noext", "/dir.d/", "noext", "", "noext"},
        {"x.txt", "", "x", "txt", "x.txt"},
        {"/dir/", "/dir/", "", "", ""},
#ifdef _WIN32
        // Both "\" and "/" separate folders.
        {"C:\\dir\\x.txt", "C:\\dir\\", "x", "txt", "x.txt"},
        {"C:/d\\a.b/c.txt", "C:/d\\a.b/", "c", "txt", "c.txt"},
#else
        // Only "/" separates folders: "\" is part of a name.
        {"C:\\dir\\x.txt", "", "C:\\dir\\x", "txt", "C:\\dir\\x.txt"},
        {"/d/a\\b.txt", "/d/", "a\\b", "txt", "a\\b.txt"},
        {"/home/u/a\\b.tar.gz", "/home/u/", "a\\b.tar", "gz", "a\\b.tar.gz"},
#endif
        {"/d/\xff\xfe.\x80\x01", "/d/", "\xff\xfe", std::string("\x80\x01"), "\xff\xfe.\x80\x01"},
        {"", "", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.path);
        // The old values show that folder and name are overwritten even when the result is empty;
        // the extension starts empty because a name without a dot leaves it alone.
        std::string dir = "old", name = "old", ext;
        SplitPath(c.path, dir, name, ext);
        EXPECT_EQ(dir, c.dir);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(ext, c.ext);
        FILESTRUCT rec;
        rec.strExt = ext;
        // "file." and "noext" both give an empty extension, and this flag alone tells them apart.
        // The empty path is tested first because back() needs a character.
        rec.bTrailingDot = !c.path.empty() && c.path.back() == '.';
        EXPECT_EQ(DiskName(rec, name), c.fileName);
    }
}

TEST(SplitPath, LeavesExtensionAloneWhenNameHasNoDot)
{
    for (const std::string path : {"/d.x/noext", "noext", "/dir/"}) {
        SCOPED_TRACE(path);
        // A caller that reuses the variable must clear it first, or it keeps the previous file's
        // extension.
        std::string dir, name, ext = "kept";
        SplitPath(path, dir, name, ext);
        EXPECT_EQ(ext, "kept");
    }
}

TEST(SplitPath, KeepsEmbeddedNulBytes)
{
    // The lengths are given because a NUL would otherwise end each literal early.
    const std::string path("/a\0b/c\0d.e\0f", 12);
    std::string dir, name, ext;
    SplitPath(path, dir, name, ext);
    EXPECT_EQ(dir, std::string("/a\0b/", 5));
    EXPECT_EQ(name, std::string("c\0d", 3));
    EXPECT_EQ(ext, std::string("e\0f", 3));
}

} // namespace
