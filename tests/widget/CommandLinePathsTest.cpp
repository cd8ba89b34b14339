// Paths on the command line reach the list as one drop would: the same files, walked in
// the same order, named by the same bytes, before the window shows.
#include "app/CExApp.h"
#include "app/CommandLine.h"
#include "core/listing/FileRecord.h"
#include "dialog/CExDlg.h"
#include "support/TempDir.h"
#include "support/qt/DropEvents.h"
#include "ui/qt/WindowOf.h"
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Each path joins the record's folder with strName, its present name, and keeps list order, so
// comparing two results checks order as well as content.
std::vector<std::string> ListedPaths(const CExDlg& dlg)
{
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < dlg.Files().size(); ++i) {
        const FILESTRUCT& rec = dlg.Files()[i];
        paths.push_back(FullPath(rec, rec.strName));
    }
    return paths;
}

// What the dialog that InitInstance runs lists when it first shows, after which it closes.
std::vector<std::string> ListedAtStart(std::vector<std::string> paths)
{
    std::vector<std::string> listed;
    bool shown = false;
    // InitInstance blocks while its dialog is modal, so the look at the dialog is queued first and
    // runs from that dialog's event loop. The captured locals are still alive then.
    QTimer::singleShot(0, [&] {
        auto* dlg = DialogOf(QApplication::activeModalWidget());
        if (dlg == nullptr) {
            ADD_FAILURE() << "no main dialog is running";
            // ADD_FAILURE doesn't leave the lambda, and a window left open could keep InitInstance
            // from returning.
            QApplication::closeAllWindows();
            return;
        }
        shown = WindowOf(*dlg).isVisible();
        listed = ListedPaths(*dlg);
        // Rejecting ends the modal run, so the paths must be copied out before this.
        WindowOf(*dlg).reject();
    });
    CExApp app(std::move(paths));
    EXPECT_FALSE(app.InitInstance());
    // An empty result alone could also mean the timer never found the dialog; this tells the two
    // apart.
    EXPECT_TRUE(shown);
    return listed;
}

std::vector<std::string> ListedAfterDrop(const std::vector<std::string>& paths)
{
    CExDlg dlg;
    EXPECT_EQ(DropPaths(WindowOf(dlg), paths), DropOutcome::Dropped);
    return ListedPaths(dlg);
}

class CommandLinePaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Parents stand before their children because mkdir makes one level at a time.
        for (const char* folder : {"Photos", "Photos/2024", "Photos/2024/deep", "Other"})
            ASSERT_EQ(mkdir((m_dir / folder).c_str(), 0755), 0);
        // The bytes \xe9 and \xff don't form valid UTF-8 here, so a round trip through decoded
        // text could change that name.
        for (const char* file : {"Photos/b.jpg", "Photos/a.jpg", "Photos/2024/c.png", "Photos/2024/deep/d",
                                 "Photos/caf\xe9 \xff.txt", "Other/e.txt", "top.txt"})
            WriteFile(m_dir / file, file);
    }
    std::vector<std::string> Parsed(const std::vector<std::string>& args)
    {
        // Relative arguments are resolved against the temporary folder, not the directory the test
        // was started in.
        const CommandLine cmd = ParseCommandLine(args, m_dir.path());
        EXPECT_EQ(cmd.action, CommandLine::Action::Run);
        return cmd.paths;
    }
    TempDir m_dir;
};

TEST_F(CommandLinePaths, ListsWhatTheSameDropLists)
{
    const std::vector<std::string> paths = Parsed({"top.txt", "./Photos/", m_dir / "Other"});
    const std::vector<std::string> listed = ListedAtStart(paths);
    // One top.txt, five files at all depths under Photos, and one in Other make seven.
    EXPECT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed, ListedAfterDrop(paths));
    EXPECT_EQ(listed.front(), m_dir / "top.txt");
    EXPECT_EQ(listed.back(), m_dir / "Other/e.txt");
}

TEST_F(CommandLinePaths, NamesFilesByTheirAbsoluteBytes)
{
    const std::vector<std::string> listed = ListedAtStart(Parsed({"Photos/caf\xe9 \xff.txt", "Photos/2024/deep"}));
    EXPECT_EQ(listed, (std::vector<std::string>{m_dir / "Photos/caf\xe9 \xff.txt", m_dir / "Photos/2024/deep/d"}));
}

TEST_F(CommandLinePaths, APathGivenTwiceIsListedOnce)
{
    // A relative, a dotted and an absolute spelling all name one file, so one row must remain.
    const std::vector<std::string> listed = ListedAtStart(Parsed({"top.txt", "./top.txt", m_dir / "top.txt"}));
    EXPECT_EQ(listed, std::vector<std::string>{m_dir / "top.txt"});
}

TEST(CommandLineNoPaths, StartsWithAnEmptyList)
{
    EXPECT_EQ(ListedAtStart({}), std::vector<std::string>{});
}

} // namespace
