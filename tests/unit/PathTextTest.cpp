#include "core/PathText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
        // Only "/" separates here: "\" belongs to the name.
        {"C:\\d\\x", "", "C:\\d\\x"},
        {"/d/a\\b", "/d/", "a\\b"},
        {"/d/\xff\xfe", "/d/", "\xff\xfe"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FolderPart(c.path), c.folder);
        EXPECT_EQ(NameAfterLastSeparator(c.path), c.name);
        EXPECT_EQ(NameStart(c.path), c.folder.size());
    }
}

TEST(PathText, ComponentsLeaveOutEmptyParts)
{
    const std::vector<std::pair<std::string, std::vector<std::string_view>>> cases = {
        {"/d//e/./x/", {"d", "e", ".", "x"}}, {"d", {"d"}}, {"", {}}, {"///", {}}, {"a\\b/c", {"a\\b", "c"}},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        std::vector<std::string_view> parts;
        for (const std::string_view part : PathComponents(path))
            parts.push_back(part);
        EXPECT_EQ(parts, expected);
    }
}

TEST(PathText, JoinsWithOneSeparator)
{
    EXPECT_EQ(JoinPath("/d/", "x"), "/d/x");
    EXPECT_EQ(JoinPath("/d", "x"), "/d/x");
    EXPECT_EQ(JoinPath("", "x"), "x");
    EXPECT_EQ(JoinPath("/", "x"), "/x");
    EXPECT_EQ(SubFolderPath("/d/", "e"), "/d/e/");
    EXPECT_EQ(SubFolderPath("", "e"), "e/");
}

TEST(PathText, TellsAbsolutePathsAndTrailingSeparators)
{
    EXPECT_TRUE(IsAbsolutePath("/d"));
    EXPECT_FALSE(IsAbsolutePath("d/"));
    EXPECT_FALSE(IsAbsolutePath(""));
    EXPECT_TRUE(EndsWithSeparator("d/"));
    EXPECT_FALSE(EndsWithSeparator("d"));
    EXPECT_EQ(WithoutTrailingSeparators("/d/e//"), "/d/e");
    EXPECT_EQ(WithoutTrailingSeparators("//"), "/");
    EXPECT_EQ(WithoutTrailingSeparators(""), "");
    EXPECT_FALSE(IsPathSeparator('\\'));
}

} // namespace
