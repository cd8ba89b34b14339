/*
 * Pins down how path strings are cut apart, joined and classified as plain text, without touching
 * a file. Splitting and listing components run from tables, with the failing path traced, while
 * joining and the absolute and trailing separator checks are single expectations. The _WIN32
 * branches differ because a backslash separates only there, so a changed rule has to be followed
 * through both.
 */
#include "core/text/PathText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// In each row folder and name put together give path back, so a split loses no byte.
struct SplitCase {
    std::string path, folder, name;
};

TEST(PathText, SplitsAtTheLastSeparator)
{
    const std::vector<SplitCase> cases = {
        {"/d/e/x.txt", "/d/e/", "x.txt"},
        {"x.txt", "", "x.txt"},
        {"/x", "/", "x"},
        {"/d/", "/d/", ""},
        {"d//x", "d//", "x"},
        {"", "", ""},
#ifdef _WIN32
        // Both separate on Windows.
        {"C:\\d\\x", "C:\\d\\", "x"},
        {"/d/a\\b", "/d/a\\", "b"},
        {"\\\\server\\share\\x", "\\\\server\\share\\", "x"},
#else
        // Only "/" separates here: "\" belongs to the name.
        {"C:\\d\\x", "", "C:\\d\\x"},
        {"/d/a\\b", "/d/", "a\\b"},
#endif
        {"/d/\xff\xfe", "/d/", "\xff\xfe"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderPart(c.path), c.folder);
        EXPECT_EQ(NameAfterLastSeparator(c.path), c.name);
        // The name starts where the folder part ends: 5 for "/d/e/x.txt", 0 for "x.txt", and 3,
        // the whole length, for "/d/".
        EXPECT_EQ(NameStart(c.path), c.folder.size());
    }
}

TEST(PathText, ComponentsLeaveOutEmptyParts)
{
    // Only empty parts are dropped: "." stays a component and is not resolved.
    const std::vector<std::pair<std::string, std::vector<std::string_view>>> cases = {
        {"/d//e/./x/", {"d", "e", ".", "x"}},
        {"d", {"d"}},
        {"", {}},
        {"///", {}},
#ifdef _WIN32
        {"a\\b/c", {"a", "b", "c"}},
        {"C:\\d\\\\e", {"C:", "d", "e"}},
#else
        {"a\\b/c", {"a\\b", "c"}},
#endif
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        std::vector<std::string_view> parts;
        for (const std::string_view part : PathComponents(path))
            parts.push_back(part);
        EXPECT_EQ(parts, expected);
    }
}

// The separator written is the platform's own: "/" here, "\" on Windows.
TEST(PathText, JoinsWithOneSeparator)
{
    const std::string s(1, kPathSeparator);
    EXPECT_EQ(JoinPath("/d/", "x"), "/d/x");
    // A separator is added only after a folder that is not empty and does not end in one.
    EXPECT_EQ(JoinPath("/d", "x"), "/d" + s + "x");
    EXPECT_EQ(JoinPath("", "x"), "x");
    EXPECT_EQ(JoinPath("/", "x"), "/x");
    EXPECT_EQ(SubFolderPath("/d/", "e"), "/d/e" + s);
    EXPECT_EQ(SubFolderPath("", "e"), "e" + s);
}

TEST(PathText, TellsAbsolutePathsAndTrailingSeparators)
{
    EXPECT_TRUE(IsAbsolutePath("/d"));
    EXPECT_FALSE(IsAbsolutePath("d/"));
    EXPECT_FALSE(IsAbsolutePath(""));
    EXPECT_TRUE(EndsWithSeparator("d/"));
    EXPECT_FALSE(EndsWithSeparator("d"));
    EXPECT_EQ(WithoutTrailingSeparators("/d/e//"), "/d/e");
    // A path of separators alone keeps one, since an empty result would no longer name the root.
    EXPECT_EQ(WithoutTrailingSeparators("//"), "/");
    EXPECT_EQ(WithoutTrailingSeparators(""), "");
#ifdef _WIN32
    EXPECT_TRUE(IsPathSeparator('\\'));
    EXPECT_TRUE(IsAbsolutePath("C:\\d"));
    EXPECT_TRUE(IsAbsolutePath("c:/d"));
    EXPECT_TRUE(IsAbsolutePath("\\\\server\\share"));
    // A drive letter without a separator after it is relative to that drive's current folder.
    EXPECT_FALSE(IsAbsolutePath("C:d"));
    EXPECT_EQ(WithoutTrailingSeparators("C:\\d\\/"), "C:\\d");
#else
    EXPECT_FALSE(IsPathSeparator('\\'));
    EXPECT_FALSE(IsAbsolutePath("C:\\d"));
#endif
}

} // namespace
