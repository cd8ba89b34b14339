#include "core/rename/RingRename.h"
#include "SeamFaults.h"
#include "core/fs/ExchangeNames.h"
#include "core/fs/FileSystemCalls.h"
#include "core/fs/posix/StatInfo.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The listed files of one folder, as the dialog's table holds them.
struct Listing {
    FileTable files;
    std::vector<RingMove> ring;
};

// Lists each name ("base.ext", or a name without a dot) of the folder, and makes a ring in
// which each file takes the name of the next.
Listing RotationOf(const TempDir& dir, const std::vector<std::pair<std::string, std::string>>& names)
{
    Listing l;
    const FolderRef folder = FolderRef::LookUp(dir.path() + "/");
    for (std::size_t i = 0; i < names.size(); ++i) {
        FILESTRUCT rec;
        rec.strDir = folder;
        rec.strName = rec.strOrigName = names[i].first;
        rec.strExt = names[i].second;
        rec.nID = static_cast<int>(i) + 1;
        EXPECT_TRUE(l.files.appendUnlessListed(rec));
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        l.ring.push_back({i, names[(i + 1) % names.size()].first});
    return l;
}

// A ring on its own, through its folder opened afresh.
RingOutcome CloseRingAlone(FileTable& files, std::span<const RingMove> ring)
{
    HeldFolder fresh;
    return CloseRing(files, ring, fresh);
}

std::map<std::string, std::string> Rotated(const std::map<std::string, std::string>& folder,
                                           const std::vector<std::string>& order)
{
    std::map<std::string, std::string> out;
    for (std::size_t i = 0; i < order.size(); ++i)
        out[order[(i + 1) % order.size()]] = folder.at(order[i]);
    return out;
}

int g_exchanges = 0;
int g_failExchange = 0; // the exchange that fails (access denied), counted from 1; 0 for none

FsCause CountedExchange(const FolderHandle& dirA, const std::string& a, const FolderHandle& dirB, const std::string& b)
{
    if (++g_exchanges == g_failExchange)
        return FsCause::AccessDenied;
    return PlatformFileSystemCalls().exchangeEntries(dirA, a, dirB, b);
}

// What a file system without the exchange flag answers.
FsCause NoExchange(const FolderHandle&, const std::string&, const FolderHandle&, const std::string&)
{
    return FsCause::InvalidName;
}

// The seam exchanges names with exchange from now on; returns the table it used until now.
FileSystemCalls UseExchange(decltype(FileSystemCalls::exchangeEntries) exchange)
{
    FileSystemCalls calls = PlatformFileSystemCalls();
    calls.exchangeEntries = exchange;
    return UseFileSystemCalls(calls);
}

class RingRenameTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        g_exchanges = 0;
        g_failExchange = 0;
        m_previous = UseExchange(GetParam() ? &CountedExchange : &NoExchange);
    }
    void TearDown() override { UseFileSystemCalls(m_previous); }

private:
    FileSystemCalls m_previous{};
};

// Each file ends under the next one's name, with its data, and no other name is left.
TEST_P(RingRenameTest, RotationGivesEveryFileTheNextName)
{
    TempDir dir;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "x", "y"})
        ASSERT_TRUE(WriteFile(dir / name, name));
    const auto before = ReadFolder(dir.path());

    Listing three = RotationOf(dir, {{"a", "txt"}, {"b", "txt"}, {"c", "txt"}});
    RingOutcome out = CloseRingAlone(three.files, three.ring);
    EXPECT_EQ(out.error, FsCause::None);
    Listing two = RotationOf(dir, {{"x", ""}, {"y", ""}});
    out = CloseRingAlone(two.files, two.ring);
    EXPECT_EQ(out.error, FsCause::None);

    auto expected = Rotated(before, {"a.txt", "b.txt", "c.txt"});
    for (const auto& [name, data] : Rotated(before, {"x", "y"}))
        expected[name] = data;
    EXPECT_EQ(ReadFolder(dir.path()), expected);
    EXPECT_EQ(three.files[0].strName, "b");
    EXPECT_EQ(three.files[2].strName, "a");
    EXPECT_EQ(two.files[0].strName, "y");
    if (GetParam()) {
        EXPECT_EQ(g_exchanges, 3); // k - 1 for each ring
    }
}

// A failure inside the ring gives every file its name back and tells which member failed.
TEST_P(RingRenameTest, FailureGivesEveryNameBack)
{
    TempDir dir;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        ASSERT_TRUE(WriteFile(dir / name, name));
    const auto before = ReadFolder(dir.path());
    Listing l = RotationOf(dir, {{"a", "txt"}, {"b", "txt"}, {"c", "txt"}, {"d", "txt"}});

    std::optional<SeamFaults> faults;
    if (GetParam()) {
        g_failExchange = 3;
    } else {
        // Each member's rename is one: the swap name, member 3, and member 2, which fails.
        faults.emplace();
        faults->Fail(SeamCall::RenameWithoutReplacing, FsCause::AccessDenied, 2);
    }
    const RingOutcome out = CloseRingAlone(l.files, l.ring);
    EXPECT_EQ(out.error, FsCause::AccessDenied);
    EXPECT_EQ(out.failed, 2u);
    EXPECT_TRUE(out.stranded.empty());
    EXPECT_EQ(ReadFolder(dir.path()), before);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(l.files[i].strName, l.files[i].strOrigName);
}

// A ring renames only the listed files: where another file has taken a member's name, or
// another folder the listed folder's path, nothing is renamed and the ring fails as
// "Path not found".
TEST_P(RingRenameTest, RenamesOnlyTheListedFiles)
{
    TempDir dir;
    ASSERT_EQ(::mkdir((dir / "d").c_str(), 0755), 0);
    for (const char* name : {"d/a.txt", "d/b.txt", "d/c.txt"})
        ASSERT_TRUE(WriteFile(dir / name, name));
    const auto stamp = [&](const std::string& name) {
        struct stat st {};
        EXPECT_EQ(::lstat((dir / name).c_str(), &st), 0);
        return StampOf(InfoOf(st));
    };
    const auto listed = [&] {
        Listing l;
        const FolderRef folder = FolderRef::LookUp(dir.path() + "/d/");
        const std::vector<std::string> names = {"a", "b", "c"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            FILESTRUCT rec;
            rec.strDir = folder;
            rec.strName = rec.strOrigName = names[i];
            rec.strExt = "txt";
            rec.nID = static_cast<int>(i) + 1;
            rec.stEntry = stamp("d/" + names[i] + ".txt");
            EXPECT_TRUE(l.files.appendUnlessListed(rec));
            l.ring.push_back({i, names[(i + 1) % names.size()]});
        }
        return l;
    };

    Listing l = listed();
    // Made while the listed file is still there, so it cannot reuse that file's inode.
    ASSERT_TRUE(WriteFile(dir / "another", "another"));
    ASSERT_EQ(::rename((dir / "another").c_str(), (dir / "d/c.txt").c_str()), 0);
    const auto replaced = ReadFolder(dir.path() + "/d");
    EXPECT_EQ(CloseRingAlone(l.files, l.ring).error, FsCause::NotFound);
    EXPECT_EQ(ReadFolder(dir.path() + "/d"), replaced);

    Listing m = listed();
    ASSERT_EQ(::rename((dir / "d").c_str(), (dir / "moved").c_str()), 0);
    ASSERT_EQ(::mkdir((dir / "d").c_str(), 0755), 0);
    for (const char* name : {"d/a.txt", "d/b.txt", "d/c.txt"})
        ASSERT_TRUE(WriteFile(dir / name, "newcomer"));
    const auto newcomers = ReadFolder(dir.path() + "/d");
    EXPECT_EQ(CloseRingAlone(m.files, m.ring).error, FsCause::NotFound);
    EXPECT_EQ(ReadFolder(dir.path() + "/d"), newcomers);
}

INSTANTIATE_TEST_SUITE_P(ExchangeOrSwapName, RingRenameTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exchange" : "SwapName"; });

// The swap name is never one that exists: a file of that name stays as it is.
TEST(RingRename, SwapNameStepsAroundAnExistingOne)
{
    TempDir dir;
    for (const char* name : {"a.txt", "b.txt", "a.quillfold-swap.txt"})
        ASSERT_TRUE(WriteFile(dir / name, name));
    const FileSystemCalls previous = UseExchange(&NoExchange);
    Listing l = RotationOf(dir, {{"a", "txt"}, {"b", "txt"}});
    const RingOutcome out = CloseRingAlone(l.files, l.ring);
    UseFileSystemCalls(previous);
    EXPECT_EQ(out.error, FsCause::None);
    const std::map<std::string, std::string> expected = {
        {"a.txt", "b.txt"}, {"b.txt", "a.txt"}, {"a.quillfold-swap.txt", "a.quillfold-swap.txt"}};
    EXPECT_EQ(ReadFolder(dir.path()), expected);
}

TEST(RingRename, SwapBaseFitsTheNameLimit)
{
    struct Case {
        std::string name, ext;
        bool trailingDot;
        int attempt;
        std::size_t nameMax;
        std::string base;
    };
    const std::vector<Case> cases = {
        {"IMG_1", "jpg", false, 0, 255, "IMG_1.quillfold-swap"},
        {"IMG_1", "jpg", false, 2, 255, "IMG_1.2.quillfold-swap"},
        {"README", "", false, 0, 255, "README.quillfold-swap"},
        {"sub/a", "txt", false, 0, 255, "sub/a.quillfold-swap"},
        // "abcdefgh" + ".quillfold-swap" + ".txt" is 27 bytes: cut to fit 24, numbered.
        {"abcdefgh", "txt", false, 0, 24, "abc.1.quillfold-swap"},
        {"abcdefgh", "txt", false, 1, 24, "abc.2.quillfold-swap"},
        {"data", "", true, 0, 20, "data.quillfold-swap"},
        {"data", "", true, 0, 19, "d.1.quillfold-swap"},
        // Never inside a UTF-8 sequence: "\xc3\xa9" stays whole or goes.
        {"ab\xc3\xa9zz", "", false, 0, 20, "ab.1.quillfold-swap"},
        {"d/abcdefgh", "txt", false, 0, 24, "d/abc.1.quillfold-swap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " attempt " + std::to_string(c.attempt));
        FILESTRUCT rec;
        rec.strName = c.name;
        rec.strExt = c.ext;
        rec.bTrailingDot = c.trailingDot;
        EXPECT_EQ(SwapBase(rec, c.attempt, c.nameMax), c.base);
    }
}

// A program killed at any moment of a ring leaves every file's data under some name: one
// of the ring's names, or for the file stepping aside its swap name.
TEST(RingRename, KilledMidRingEveryFileKeepsItsData)
{
    constexpr int kFiles = 400;
    std::mt19937 random(19);
    for (const bool exchange : {true, false}) {
        for (int round = 0; round < 12; ++round) {
            TempDir dir;
            std::vector<std::pair<std::string, std::string>> names;
            std::multiset<std::string> data;
            for (int i = 0; i < kFiles; ++i) {
                names.push_back({"f" + std::to_string(i), "dat"});
                ASSERT_TRUE(WriteFile(dir / ("f" + std::to_string(i) + ".dat"), "data " + std::to_string(i)));
                data.insert("data " + std::to_string(i));
            }
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                if (!exchange)
                    UseExchange(&NoExchange);
                Listing l = RotationOf(dir, names);
                for (;;)
                    CloseRingAlone(l.files, l.ring);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);

            std::multiset<std::string> found;
            int swapNames = 0;
            for (const auto& [name, content] : ReadFolder(dir.path())) {
                found.insert(content);
                swapNames += name.find(kSwapMark) != std::string::npos;
            }
            EXPECT_EQ(found, data) << (exchange ? "exchange" : "swap name") << ", round " << round;
            EXPECT_LE(swapNames, exchange ? 0 : 1);
        }
    }
}

} // namespace
