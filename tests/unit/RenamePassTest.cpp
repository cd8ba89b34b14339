// A whole Rename pass over real files: names passing between rows (waits, rings), the
// answers to failures and Stop, as the person sees them (what is asked, in which order)
// and as the disk ends.
#include "core/rename/RenamePass.h"
#include "SeamFaults.h"
#include "core/fs/FileSystemCalls.h"
#include "core/listing/FolderWalk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* what;
    std::vector<std::string> files;    // listed, one row each, in this order: "base.ext"
    std::vector<std::string> targets;  // the base name each row is to take
    std::vector<std::string> unlisted; // beside them on disk, never listed
    bool fault;                        // the pass's first rename operation fails (access denied)
    std::string answers;               // to each failure in turn: Y, N or C
    int stopAt;                        // the row whose reaching comes with Stop pressed; -1 for none
    // What the person is asked: "target<row>" when a row's target is worked out (its
    // prompts), "again<row>" when it is again after Yes, "box<row>" for a failure; each
    // box after "hand<row>", its row shown.
    std::string log;
    std::vector<std::string> end; // each row's base name at the end
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"renumbering waits for each next row",
         {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg", "IMG_4.jpg", "IMG_5.jpg"},
         {"IMG_2", "IMG_3", "IMG_4", "IMG_5", "IMG_6"},
         {},
         false,
         "",
         -1,
         "target0 target1 target2 target3 target4 ",
         {"IMG_2", "IMG_3", "IMG_4", "IMG_5", "IMG_6"}},
        {"renumbering down needs no wait",
         {"IMG_1.jpg", "IMG_2.jpg"},
         {"IMG_0", "IMG_1"},
         {},
         false,
         "",
         -1,
         "target0 target1 ",
         {"IMG_0", "IMG_1"}},
        {"swap", {"a.txt", "b.txt"}, {"b", "a"}, {}, false, "", -1, "target0 target1 ", {"b", "a"}},
        {"rotation of three",
         {"a.txt", "b.txt", "c.txt"},
         {"b", "c", "a"},
         {},
         false,
         "",
         -1,
         "target0 target1 target2 ",
         {"b", "c", "a"}},
        {"a chain ending at an unlisted file, answered No",
         {"a.txt", "b.txt"},
         {"b", "x"},
         {"x.txt"},
         false,
         "NN",
         -1,
         "target0 target1 hand1 box1 hand0 box0 ",
         {"a", "b"}},
        {"a failure answered Yes, then renamed",
         {"a.txt", "b.txt"},
         {"y", "z"},
         {},
         true,
         "Y",
         -1,
         "target0 hand0 box0 again0 target1 ",
         {"y", "z"}},
        {"a failure answered No",
         {"a.txt", "b.txt"},
         {"y", "z"},
         {},
         true,
         "N",
         -1,
         "target0 hand0 box0 target1 ",
         {"a", "z"}},
        {"a failure answered Cancel ends the pass",
         {"a.txt", "b.txt"},
         {"y", "z"},
         {},
         true,
         "C",
         -1,
         "target0 hand0 box0 ",
         {"a", "b"}},
        // The ring is tried again whole, its targets as they were.
        {"a ring's failure answered Yes",
         {"a.txt", "b.txt"},
         {"b", "a"},
         {},
         true,
         "Y",
         -1,
         "target0 target1 hand1 box1 ",
         {"b", "a"}},
        // The others of the ring wait for the row left, and fail in turn.
        {"a ring's failure answered No",
         {"a.txt", "b.txt"},
         {"b", "a"},
         {},
         true,
         "NN",
         -1,
         "target0 target1 hand1 box1 hand0 box0 ",
         {"a", "b"}},
        {"Stop ends the pass after the file in hand",
         {"a.txt", "b.txt", "c.txt"},
         {"x", "y", "z"},
         {},
         false,
         "",
         0,
         "target0 ",
         {"x", "b", "c"}},
        {"Stop leaves a waiting row its name",
         {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg"},
         {"IMG_2", "IMG_3", "IMG_4"},
         {},
         false,
         "",
         0,
         "target0 ",
         {"IMG_1", "IMG_2", "IMG_3"}},
        {"Stop settles the line of waiting rows first",
         {"IMG_1.jpg", "IMG_2.jpg", "IMG_3.jpg", "d.jpg"},
         {"IMG_2", "IMG_3", "IMG_4", "e"},
         {},
         false,
         "",
         2,
         "target0 target1 target2 ",
         {"IMG_2", "IMG_3", "IMG_4", "d"}},
    };
    return cases;
}

// The file at path as a drop lists it, with the given id.
FILESTRUCT Listed(const std::string& path, int id)
{
    FILESTRUCT rec;
    FolderWalk walk([&](const FolderRef& folder, std::string name, const EntryStamp& stamp) {
        rec.strDir = folder;
        rec.strExt = name.substr(name.rfind('.') + 1);
        rec.strName = rec.strOrigName = name.substr(0, name.rfind('.'));
        rec.stEntry = stamp;
        return true;
    });
    walk.Walk(path);
    rec.nID = id;
    return rec;
}

RetryAnswer AnswerOf(char letter)
{
    return letter == 'Y' ? RetryAnswer::Yes : letter == 'N' ? RetryAnswer::No : RetryAnswer::Cancel;
}

// What a file system without the exchange of two names answers.
FsCause NoExchange(const FolderHandle&, const std::string&, const FolderHandle&, const std::string&)
{
    return FsCause::InvalidName;
}

// Each case runs where the file system exchanges two names and where rings go through a
// swap name instead.
class RenamePassTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        FileSystemCalls calls = PlatformFileSystemCalls();
        if (!GetParam())
            calls.exchangeEntries = &NoExchange;
        m_previous = UseFileSystemCalls(calls);
    }
    void TearDown() override { UseFileSystemCalls(m_previous); }

private:
    FileSystemCalls m_previous{};
};

TEST_P(RenamePassTest, AsksInRowOrderAndEndsAsAnswered)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        FileTable files;
        std::vector<int> ids;
        for (std::size_t row = 0; row < c.files.size(); ++row) {
            ASSERT_TRUE(WriteFile(dir / c.files[row], c.files[row]));
            ASSERT_TRUE(files.appendUnlessListed(Listed(dir / c.files[row], static_cast<int>(row) + 1)));
            ids.push_back(static_cast<int>(row) + 1);
        }
        for (const std::string& name : c.unlisted)
            ASSERT_TRUE(WriteFile(dir / name, name));
        SeamFaults faults;
        if (c.fault)
            faults.FailNextRename(FsCause::AccessDenied);

        std::string log;
        std::size_t answered = 0;
        bool stopped = false;
        std::vector<bool> told(c.files.size(), false);
        const PassAsking asking{
            .targetOf =
                [&](int row, bool again) {
                    log += (again ? "again" : "target") + std::to_string(row) + " ";
                    stopped = stopped || row == c.stopAt;
                    return c.targets[static_cast<std::size_t>(row)];
                },
            .showInHand = [&](int row) { log += "hand" + std::to_string(row) + " "; },
            .askRetry =
                [&](int row, const RenameResult&) {
                    log += "box" + std::to_string(row) + " ";
                    return answered < c.answers.size() ? AnswerOf(c.answers[answered++]) : RetryAnswer::Cancel;
                },
            .tellStranded = [&](int row, const std::string&) { log += "stranded" + std::to_string(row) + " "; },
            .nameChanged = [&](int row) { told[static_cast<std::size_t>(row)] = true; },
            .progress = [&](int, std::string_view) { return !stopped; },
        };
        RunRenamePass(files, ids, asking);

        EXPECT_EQ(log, c.log);
        EXPECT_EQ(answered, c.answers.size());
        std::map<std::string, std::string> expected;
        for (const std::string& name : c.unlisted)
            expected[name] = name;
        for (std::size_t row = 0; row < c.files.size(); ++row) {
            const FILESTRUCT& rec = files[row];
            EXPECT_EQ(rec.strName, c.end[row]) << "row " << row;
            EXPECT_TRUE(told[row] || rec.strName == rec.strOrigName) << "row " << row << " renamed untold";
            expected[DiskName(rec, c.end[row])] = c.files[row];
        }
        EXPECT_EQ(ReadFolder(dir.path()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(ExchangeOrSwapName, RenamePassTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exchange" : "SwapName"; });

} // namespace
