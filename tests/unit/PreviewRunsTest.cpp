#include "core/PreviewRuns.h"

#include <gtest/gtest.h>

namespace {

std::string FormatOf(const PreviewRuns& runs, int row)
{
    const PreviewRuns::Run* run = runs.runOf(row);
    return run ? run->format : "(none)";
}

TEST(PreviewRuns, ARowTakesTheLatestRunThatReachedIt)
{
    PreviewRuns runs;
    EXPECT_EQ(FormatOf(runs, 0), "(none)");
    const int first = runs.start("a").serial;
    EXPECT_EQ(FormatOf(runs, 5), "a");
    // Runs that end early leave the rows below to the runs before them.
    runs.start("b", 4);
    const int third = runs.start("c", 2).serial;
    EXPECT_EQ(FormatOf(runs, 0), "c");
    EXPECT_EQ(FormatOf(runs, 2), "b");
    EXPECT_EQ(FormatOf(runs, 3), "b");
    EXPECT_EQ(FormatOf(runs, 4), "a");
    EXPECT_LT(first, third);
    // A run that reaches further replaces every run it covers, and no more.
    runs.start("d", 3);
    EXPECT_EQ(FormatOf(runs, 2), "d");
    EXPECT_EQ(FormatOf(runs, 3), "b");
    EXPECT_EQ(FormatOf(runs, 4), "a");
    const PreviewRuns::Run& all = runs.start("e");
    EXPECT_EQ(FormatOf(runs, 1000000), "e");
    EXPECT_EQ(runs.runOf(0)->serial, all.serial);
    EXPECT_NE(all.serial, 0);
}

} // namespace
