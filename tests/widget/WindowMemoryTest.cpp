// The window keeps its size, place and column widths between runs, in a settings file
// (the user's own, for the program); it opens no larger than the screen's available area
// and on it.
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include "ui/qt/WindowPlacement.h"
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A settings file of the test's own, in a folder that goes with it.
struct OwnSettingsFile {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Quillfold/Quillfold.conf")); }
};

void ShowAndWait(CExDlg& dlg)
{
    WindowOf(dlg).show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(dlg)));
}

TEST(WindowMemory, FirstRunKeepsTheUsualSizeThenTheWindowOpensAsItWasClosed)
{
    const OwnSettingsFile file;
    CWindowMemory memory(file.path().toStdString());
    QSize usual;
    int cancelGap = 0; // from Cancel's right edge to the window's
    {
        CExDlg plain;
        usual = WindowOf(plain).size();
        cancelGap = WindowOf(plain).width() - DlgItem<QWidget>(plain, IDCANCEL_BUTTON)->geometry().right();
    }
    QPoint place;
    {
        CExDlg dlg(&memory);
        ShowAndWait(dlg);
        EXPECT_EQ(WindowOf(dlg).size(), usual);
        WindowOf(dlg).resize(usual + QSize(60, 40));
        WindowOf(dlg).move(WindowOf(dlg).pos() - QPoint(20, 10));
        place = WindowOf(dlg).pos();
        DlgItem<ListCtrl>(dlg, IDC_FILE_LIST)->setColumnWidth(2, 250);
        WindowOf(dlg).reject();
    }
    ASSERT_TRUE(QFile::exists(file.path()));
    CExDlg again(&memory);
    ShowAndWait(again);
    EXPECT_EQ(WindowOf(again).size(), usual + QSize(60, 40));
    EXPECT_EQ(WindowOf(again).pos(), place);
    auto* list = DlgItem<ListCtrl>(again, IDC_FILE_LIST);
    EXPECT_EQ(list->columnWidth(0), 174);
    EXPECT_EQ(list->columnWidth(2), 250);
    // The controls follow the remembered size as they follow any resize.
    EXPECT_EQ(WindowOf(again).width() - DlgItem<QWidget>(again, IDCANCEL_BUTTON)->geometry().right(), cancelGap);
    WindowOf(again).reject();
}

// The program's own place is the file Qt's settings of the user would name, so a person
// finds it where README says, and XDG_CONFIG_HOME moves it.
TEST(WindowMemory, TheUsualPlaceFollowsTheConfigFolder)
{
    const QTemporaryDir config;
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const std::string place = CWindowMemory::UsualPlace();
    const QString native = QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillfold"),
                                     QStringLiteral("Quillfold"))
                               .fileName();
    qputenv("XDG_CONFIG_HOME", before);
    EXPECT_EQ(place, (config.path() + QStringLiteral("/Quillfold/Quillfold.conf")).toStdString());
    EXPECT_EQ(QString::fromStdString(place), native);
}

// A remembered place that no screen shows any more (a monitor unplugged), or a size that
// a smaller screen cannot hold, is brought within the screen's available area.
TEST(WindowMemory, ARememberedWindowIsBroughtOnScreenAndFitted)
{
    struct Case {
        QPoint place;
        QSize size;
    };
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const Case cases[] = {
        {QPoint(5000, 4000), QSize(500, 330)},
        {QPoint(-3000, -50), QSize(500, 330)},
        {QPoint(available.right() - 100, 10), QSize(500, 330)},
        {QPoint(0, 0), available.size() * 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2 %3x%4")
                         .arg(c.place.x())
                         .arg(c.place.y())
                         .arg(c.size.width())
                         .arg(c.size.height())
                         .toStdString());
        const OwnSettingsFile file;
        CWindowMemory memory(file.path().toStdString());
        WINDOWMEMORY kept;
        kept.sizeClient = {c.size.width(), c.size.height()};
        kept.ptFrame = DLGPOINT{c.place.x(), c.place.y()};
        memory.Keep(kept);
        CExDlg dlg(&memory);
        ShowAndWait(dlg);
        EXPECT_TRUE(available.contains(WindowOf(dlg).frameGeometry()));
    }
}

TEST(WindowMemory, FitFrameWithin)
{
    const QRect area(0, 30, 800, 570);
    struct Case {
        QRect frame, fitted;
    };
    const Case cases[] = {
        {QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)}, // inside: stays
        {QRect(600, 100, 400, 300), QRect(400, 100, 400, 300)}, // past the right edge
        {QRect(-50, 0, 400, 300), QRect(0, 30, 400, 300)},      // past the top-left corner
        {QRect(100, 100, 1000, 300), QRect(0, 100, 800, 300)},  // too wide
        {QRect(100, 100, 1000, 900), area},                     // larger both ways
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitFrameWithin(c.frame, area), c.fitted);
}

} // namespace
