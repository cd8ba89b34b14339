#include "core/FileRecord.h"

#include <gtest/gtest.h>

namespace {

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

} // namespace
