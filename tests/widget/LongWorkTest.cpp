// A long rename pass keeps the window alive: the list repaints with the names renamed so
// far, while clicks, keys and the close box meant for the window are refused, not kept
// for later.
#include "platform/LongWork.h"
#include "core/DirectorySyscalls.h"
#include "core/RenameSyscalls.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "platform/ListCtrl.h"
#include "support/TempDir.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

RenameSyscalls g_system;

// Each rename takes a little while, as on a slow disk, so the pass lasts many ticks.
int SlowRename(int fromDir, const char* from, int toDir, const char* to)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return g_system.renameNoReplace(fromDir, from, toDir, to);
}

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

TEST(LongWork, PassRepaintsAndRefusesInputMeantForTheWindow)
{
    constexpr int kFiles = 60;
    TempDir dir("quillfold-long");
    std::vector<std::string> paths;
    for (int i = 0; i < kFiles; ++i) {
        paths.push_back(dir / ("f" + std::to_string(i) + ".txt"));
        ASSERT_TRUE(WriteFile(paths.back(), std::to_string(i)));
    }
    CExDlg dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.OnDropFiles(paths);
    auto* list = dlg.DlgItem<ListCtrl>(IDC_FILE_LIST);
    ASSERT_EQ(list->itemCount(), kFiles);
    dlg.DlgItem<QLineEdit>(IDC_FORMAT)->setText(QStringLiteral("n%counter1"));

    g_system = SystemRenameSyscalls();
    RenameSyscalls slow = g_system;
    slow.renameNoReplace = &SlowRename;
    const RenameSyscalls previous = UseRenameSyscalls(slow);

    // Once the pass runs, a person clicks Clear, presses Escape and the close box.
    PaintCounter counter(list->viewport());
    int paintsBefore = -1;
    QTimer person;
    person.setInterval(5);
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (paintsBefore >= 0 || dlg.findChild<LongWork*>() == nullptr)
            return;
        paintsBefore = counter.paints;
        QTest::mouseClick(dlg.DlgItem<QAbstractButton>(IDC_CLEAR), Qt::LeftButton);
        QTest::keyClick(list, Qt::Key_Escape);
        QCloseEvent close;
        QApplication::sendEvent(&dlg, &close);
    });
    person.start();
    dlg.DlgItem<QAbstractButton>(IDC_RENAME)->click();
    person.stop();
    const int paintsDuring = counter.paints - paintsBefore;
    UseRenameSyscalls(previous);

    ASSERT_GE(paintsBefore, 0) << "the pass served no events";
    EXPECT_GT(paintsDuring, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(list->itemCount(), kFiles);
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_EQ(list->itemText(i, 0), "n" + std::to_string(i + 1) + ".txt");
        EXPECT_EQ(ReadFile(dir / ("n" + std::to_string(i + 1) + ".txt")), std::to_string(i));
    }
}

// Input that no key event carries: what an input method commits, and accessibility
// actions, which reach the widgets directly.
void TypeAndClickAroundTheFilter(CExDlg& dlg)
{
    auto* box = dlg.DlgItem<QLineEdit>(IDC_FORMAT);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("IM"));
    QApplication::sendEvent(box, &commit);
    if (QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(box); edit && edit->editableTextInterface())
        edit->editableTextInterface()->insertText(0, QStringLiteral("A11Y"));
    QAccessibleInterface* clear = QAccessible::queryAccessibleInterface(dlg.DlgItem<QAbstractButton>(IDC_CLEAR));
    if (clear && clear->actionInterface())
        clear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

DirectorySyscalls g_directory;

// Each look takes a little while, so the walk lasts many ticks.
int SlowLook(int dir, const char* path, struct stat* st, int flags)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    return g_directory.fstatat(dir, path, st, flags);
}

TEST(LongWork, InputMethodsAndAccessibilityActionsChangeNothingDuringAPassOrAWalk)
{
    constexpr int kFiles = 40;
    TempDir dir("quillfold-long");
    for (int i = 0; i < kFiles; ++i)
        ASSERT_TRUE(WriteFile(dir / ("f" + std::to_string(i) + ".txt"), std::to_string(i)));
    CExDlg dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    auto* list = dlg.DlgItem<ListCtrl>(IDC_FILE_LIST);
    auto* box = dlg.DlgItem<QLineEdit>(IDC_FORMAT);
    box->setText(QStringLiteral("n%counter1"));

    int tries = 0;
    QTimer person;
    person.setInterval(5);
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (LongWork::runsIn(&dlg)) {
            ++tries;
            TypeAndClickAroundTheFilter(dlg);
        }
    });
    person.start();

    g_directory =
        UseDirectorySyscalls({SystemDirectorySyscalls().openat, SystemDirectorySyscalls().readdir, &SlowLook});
    dlg.OnDropFiles({dir.path()});
    UseDirectorySyscalls(g_directory);
    EXPECT_GT(tries, 0) << "the walk served no events";
    EXPECT_EQ(list->itemCount(), kFiles);
    EXPECT_EQ(dlg.Files().size(), static_cast<std::size_t>(kFiles));
    EXPECT_EQ(box->text(), QStringLiteral("n%counter1"));

    tries = 0;
    g_system = SystemRenameSyscalls();
    RenameSyscalls slow = g_system;
    slow.renameNoReplace = &SlowRename;
    const RenameSyscalls previous = UseRenameSyscalls(slow);
    dlg.DlgItem<QAbstractButton>(IDC_RENAME)->click();
    UseRenameSyscalls(previous);
    person.stop();
    EXPECT_GT(tries, 0) << "the pass served no events";
    EXPECT_EQ(box->text(), QStringLiteral("n%counter1"));
    EXPECT_FALSE(box->isReadOnly());
    ASSERT_EQ(list->itemCount(), kFiles);
    for (int i = 0; i < kFiles; ++i)
        EXPECT_EQ(list->itemText(i, 0), "n" + std::to_string(i + 1) + ".txt");
}

} // namespace
