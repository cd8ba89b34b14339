// A long rename pass keeps the window alive: the list repaints with the names renamed so
// far, while clicks and keys meant for the window are refused, not kept for later; Escape
// and the close box stop it.
#include "ui/qt/LongWork.h"
#include "core/fs/FileSystemCalls.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "support/TempDir.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

namespace {

FileSystemCalls g_system;

// Each rename takes a little while, as on a slow disk, so the pass lasts many ticks.
FsCause SlowRename(const FolderHandle& fromDir, const std::string& from, const FolderHandle& toDir,
                   const std::string& to)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return g_system.renameWithoutReplacing(fromDir, from, toDir, to);
}

// Each look takes a little while, so the walk lasts many ticks.
FsCause SlowLook(const FolderHandle& dir, const std::string& name, EntryInfo& out)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return g_system.lookAtEntry(dir, name, out);
}

// The file system's calls with the one given made slow, until the scope ends.
class SlowCalls {
public:
    template <typename Call>
    SlowCalls(Call FileSystemCalls::*call, Call slow)
    {
        g_system = PlatformFileSystemCalls();
        FileSystemCalls calls = g_system;
        calls.*call = slow;
        m_previous = UseFileSystemCalls(calls);
    }
    ~SlowCalls() { UseFileSystemCalls(m_previous); }
    SlowCalls(const SlowCalls&) = delete;
    SlowCalls& operator=(const SlowCalls&) = delete;

private:
    FileSystemCalls m_previous;
};

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A window with files listed and a format typed, whose renames each take a while.
class SlowPass : public ::testing::Test {
protected:
    static constexpr int kFiles = 60;

    void SetUp() override
    {
        for (int i = 0; i < kFiles; ++i) {
            m_paths.push_back(m_dir / ("f" + std::to_string(i) + ".txt"));
            ASSERT_TRUE(WriteFile(m_paths.back(), std::to_string(i)));
        }
        WindowOf(m_dlg).show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(m_dlg)));
        m_dlg.OnDropFiles(m_paths);
        ASSERT_EQ(list()->itemCount(), kFiles);
        DlgItem<QLineEdit>(m_dlg, IDC_FORMAT)->setText(QStringLiteral("n%counter1"));
        m_slow.emplace(&FileSystemCalls::renameWithoutReplacing, &SlowRename);
    }
    void TearDown() override { m_slow.reset(); }

    ListCtrl* list() { return DlgItem<ListCtrl>(m_dlg, IDC_FILE_LIST); }

    // Presses Rename; once the pass runs, the person does `act`, once. False when the pass
    // served no events.
    bool RenameWhile(const std::function<void()>& act)
    {
        bool acted = false;
        QTimer person;
        person.setInterval(5);
        QObject::connect(&person, &QTimer::timeout, [&] {
            if (acted || !m_dlg.GetWindowPort().LongWorkRuns())
                return;
            acted = true;
            act();
        });
        person.start();
        DlgItem<QAbstractButton>(m_dlg, IDC_RENAME)->click();
        return acted;
    }

    TempDir m_dir{"quillfold-long"};
    std::vector<std::string> m_paths;
    CExDlg m_dlg;
    std::optional<SlowCalls> m_slow;
};

TEST_F(SlowPass, RepaintsAndRefusesClicksMeantForTheWindow)
{
    PaintCounter counter(list()->viewport());
    int paintsBefore = -1;
    ASSERT_TRUE(RenameWhile([&] {
        paintsBefore = counter.paints;
        QTest::mouseClick(DlgItem<QAbstractButton>(m_dlg, IDC_CLEAR), Qt::LeftButton);
        QTest::keyClick(list(), Qt::Key_Delete);
    })) << "the pass served no events";
    EXPECT_GT(counter.paints - paintsBefore, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(WindowOf(m_dlg).isVisible());
    ASSERT_EQ(list()->itemCount(), kFiles);
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_EQ(list()->itemText(i, 0), "n" + std::to_string(i + 1) + ".txt");
        EXPECT_EQ(ReadFile(m_dir / ("n" + std::to_string(i + 1) + ".txt")), std::to_string(i));
    }
}

// Escape and the close box end the program; during long work they stop it first, after
// the file in hand as Stop does, and the window closes once the work has ended.
TEST_F(SlowPass, EscapeAndTheCloseBoxStopTheWorkThenCloseTheWindow)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        if (!WindowOf(m_dlg).isVisible()) {
            WindowOf(m_dlg).show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(m_dlg)));
        }
        DlgItem<QAbstractButton>(m_dlg, IDC_RESTORE)->click();
        ASSERT_TRUE(RenameWhile([&] {
            if (escape) {
                QTest::keyClick(list(), Qt::Key_Escape);
            } else {
                QCloseEvent close;
                QApplication::sendEvent(&WindowOf(m_dlg), &close);
            }
        }));
        EXPECT_TRUE(WindowOf(m_dlg).isVisible()) << "closed before the work ended";
        int renamed = 0;
        while (renamed < kFiles && list()->itemText(renamed, 0) == "n" + std::to_string(renamed + 1) + ".txt")
            ++renamed;
        EXPECT_GT(renamed, 0);
        EXPECT_LT(renamed, kFiles);
        for (int i = renamed; i < kFiles; ++i)
            EXPECT_EQ(ReadFile(m_paths[static_cast<std::size_t>(i)]), std::to_string(i));
        QCoreApplication::processEvents();
        EXPECT_FALSE(WindowOf(m_dlg).isVisible());
    }
}

// Input that no key event carries: what an input method commits, and accessibility
// actions, which reach the widgets directly.
void TypeAndClickAroundTheFilter(CExDlg& dlg)
{
    auto* box = DlgItem<QLineEdit>(dlg, IDC_FORMAT);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("IM"));
    QApplication::sendEvent(box, &commit);
    if (QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(box); edit && edit->editableTextInterface())
        edit->editableTextInterface()->insertText(0, QStringLiteral("A11Y"));
    QAccessibleInterface* clear = QAccessible::queryAccessibleInterface(DlgItem<QAbstractButton>(dlg, IDC_CLEAR));
    if (clear && clear->actionInterface())
        clear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST(LongWork, InputMethodsAndAccessibilityActionsChangeNothingDuringAPassOrAWalk)
{
    constexpr int kFiles = 40;
    TempDir dir("quillfold-long");
    for (int i = 0; i < kFiles; ++i)
        ASSERT_TRUE(WriteFile(dir / ("f" + std::to_string(i) + ".txt"), std::to_string(i)));
    CExDlg dlg;
    WindowOf(dlg).show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(dlg)));
    auto* list = DlgItem<ListCtrl>(dlg, IDC_FILE_LIST);
    auto* box = DlgItem<QLineEdit>(dlg, IDC_FORMAT);
    box->setText(QStringLiteral("n%counter1"));

    int tries = 0;
    QTimer person;
    person.setInterval(5);
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (dlg.GetWindowPort().LongWorkRuns()) {
            ++tries;
            TypeAndClickAroundTheFilter(dlg);
        }
    });
    person.start();

    {
        const SlowCalls slow(&FileSystemCalls::lookAtEntry, &SlowLook);
        dlg.OnDropFiles({dir.path()});
    }
    EXPECT_GT(tries, 0) << "the walk served no events";
    EXPECT_EQ(list->itemCount(), kFiles);
    EXPECT_EQ(dlg.Files().size(), static_cast<std::size_t>(kFiles));
    EXPECT_EQ(box->text(), QStringLiteral("n%counter1"));

    tries = 0;
    {
        const SlowCalls slow(&FileSystemCalls::renameWithoutReplacing, &SlowRename);
        DlgItem<QAbstractButton>(dlg, IDC_RENAME)->click();
    }
    person.stop();
    EXPECT_GT(tries, 0) << "the pass served no events";
    EXPECT_EQ(box->text(), QStringLiteral("n%counter1"));
    EXPECT_FALSE(box->isReadOnly());
    ASSERT_EQ(list->itemCount(), kFiles);
    for (int i = 0; i < kFiles; ++i)
        EXPECT_EQ(list->itemText(i, 0), "n" + std::to_string(i + 1) + ".txt");
}

} // namespace
