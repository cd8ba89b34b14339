#include "core/format/PreviewRuns.h"

#include <gtest/gtest.h>

namespace {

std::string FormatOf(const PreviewRuns& runs, int row)
{
    const PreviewRuns::Run* run = runs.runOf(row);
    return run ? run->format : "(none)";
}

// Records named "a.jpg", "b.jpg"..., record k shown at row k.
FileTable Listed(int count)
{
    FileTable files;
    for (int k = 0; k < count; ++k) {
        FILESTRUCT rec;
        rec.strDir = std::string("/d/");
        rec.strName = rec.strOrigName = std::string(1, static_cast<char>('a' + k));
        rec.strExt = "jpg";
        rec.nID = files.nextId();
        EXPECT_TRUE(files.appendUnlessListed(std::move(rec)));
    }
    return files;
}

TEST(PreviewRuns, EveryRowTakesTheLatestRun)
{
    PreviewRuns runs;
    EXPECT_EQ(FormatOf(runs, 0), "(none)");
    const int first = runs.start("a").serial;
    EXPECT_EQ(FormatOf(runs, 5), "a");
    const PreviewRuns::Run& all = runs.start("e");
    EXPECT_EQ(FormatOf(runs, 0), "e");
    EXPECT_EQ(FormatOf(runs, 1000000), "e");
    EXPECT_EQ(runs.runOf(0)->serial, all.serial);
    EXPECT_LT(first, all.serial);
    EXPECT_NE(all.serial, 0);
}

// The Format cell shows what the format makes of each row; the record's new name is the
// same until a rename pass answers its prompts, and those answers last for that run only.
TEST(PreviewRuns, ARowsNewNameComesFromItsRunItsPositionAndItsAnswers)
{
    PreviewRuns runs;
    FileTable files = Listed(3);
    EXPECT_EQ(runs.cellText(files[0], 0), "");
    runs.start("%name %counter7.3 %s");
    EXPECT_EQ(runs.cellText(files[0], 0), "a 007 %s.jpg");
    EXPECT_EQ(runs.cellText(files[1], 1), "b 008 %s.jpg");
    EXPECT_EQ(runs.cellText(files[2], 2), "c 009 %s.jpg");
    EXPECT_EQ(runs.newNameOf(files, 1, 1).strNewName, "%name 008 %s");

    runs.keepAnswered(files, 1, 1, "%name 008 sunset");
    EXPECT_EQ(runs.newNameOf(files, 1, 1).strNewName, "%name 008 sunset");
    EXPECT_EQ(runs.cellText(files[1], 1), "b 008 %s.jpg");

    runs.start("%counter.");
    EXPECT_EQ(runs.newNameOf(files, 1, 1).strNewName, "1");
    EXPECT_EQ(runs.cellText(files[0], 0), "[no name]");
    EXPECT_EQ(runs.cellText(files[2], 2), "2.jpg");
    // Without "%s" there is nothing to answer: the name is let go, to be made again.
    runs.keepAnswered(files, 1, 1, "1");
    EXPECT_EQ(files[1].strNewName, "");
    EXPECT_EQ(runs.newNameOf(files, 1, 1).strNewName, "1");
}

// The Format cell shows a new name as the list shows every name (DisplayName): a file
// without extension ends in its dot on Windows, and as on disk elsewhere.
TEST(PreviewRuns, FormatCellOfAFileWithoutExtensionShowsItAsTheListShowsNames)
{
    FileTable files;
    FILESTRUCT rec;
    rec.strDir = std::string("/d/");
    rec.strName = rec.strOrigName = "README";
    rec.nID = files.nextId();
    ASSERT_TRUE(files.appendUnlessListed(std::move(rec)));
    PreviewRuns runs;
    runs.start("%name %counter1 %s");
#ifdef _WIN32
    EXPECT_EQ(runs.cellText(files[0], 0), "README 1 %s.");
#else
    EXPECT_EQ(runs.cellText(files[0], 0), "README 1 %s");
#endif
}

} // namespace
