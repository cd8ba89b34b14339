#include "core/listing/FileRecord.h"

#include <gtest/gtest.h>

namespace {

#ifdef _WIN32
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;
#endif

struct PathCase {
    std::string dir, ext, base, expected;
    bool trailingDot = false;
};

TEST(FullPath, JoinsDirectoryBaseAndExtension)
{
    const std::vector<PathCase> cases = {
        {"/d/", "txt", "x", "/d/x.txt"},
        {"/d/", "", "README", "/d/README"},    // no trailing dot: Linux would keep it
        {"/d/", "", "data", "/d/data.", true}, // a name that ends in a dot keeps it
        {"/d/", "", "...", "/d/....", true},
        {"/d/", "", "", "/d", true},
        {"/d/", "jpg", "", "/d/.jpg"},
        {"/d/", "gz", "a.tar", "/d/a.tar.gz"},
        {"/d/", "txt", "sub/new", "/d/sub/new.txt"},
        {"", "txt", "x", "x.txt"},
        {"/d/\xfe/", "\xff", "\x80", "/d/\xfe/\x80.\xff"},
        // Both empty: the directory itself, so a rename onto it finds it taken.
        {"/d/sub/", "", "", "/d/sub"},
        {"/d/sub//", "", "", "/d/sub"},
        {"/", "", "", "/"},
        {"//", "", "", "/"},
        {"", "", "", "."},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.dir + "|" + c.base + "|" + c.ext);
        FILESTRUCT rec;
        rec.strDir = c.dir;
        rec.strExt = c.ext;
        rec.bTrailingDot = c.trailingDot;
        rec.strName = "current";
        EXPECT_EQ(FullPath(rec, c.base), c.expected);
    }
}

// The list shows a name with no extension as each platform writes it: on Windows with
// its dot, whose paths drop it; on Linux exactly as on disk, where "README." is another file.
TEST(DisplayName, ShowsTheDotOfAnEmptyExtensionOnWindowsOnly)
{
    struct DisplayCase {
        std::string base, ext;
        bool trailingDot;
        std::string posix, windows;
    };
    const std::vector<DisplayCase> cases = {
        {"x", "txt", false, "x.txt", "x.txt"},          {"README", "", false, "README", "README."},
        {"data", "", true, "data.", "data."},           {"", "jpg", false, ".jpg", ".jpg"},
        {"a.tar", "gz", false, "a.tar.gz", "a.tar.gz"}, {"\xff", "", false, "\xff", "\xff."},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.base + "|" + c.ext);
        FILESTRUCT rec;
        rec.strDir = std::string("/d/");
        rec.strExt = c.ext;
        rec.bTrailingDot = c.trailingDot;
        rec.strName = "current";
        EXPECT_EQ(DisplayName(rec, c.base), kOnWindows ? c.windows : c.posix);
        // The path on disk never takes the shown dot.
        EXPECT_EQ(FullPath(rec, c.base), "/d/" + DiskName(rec, c.base));
    }
}

} // namespace
