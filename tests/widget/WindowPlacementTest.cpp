// The main window opens in the middle of the screen's available area, frame included, and
// no larger than it. The offscreen platform knows a window's frame before the window shows,
// and Qt's own placement of a dialog gets the centre of a window that fits right there too;
// what needed the code is a frame told only after the window is mapped (X11), which this
// test cannot play, so the real display is where that was checked. A window larger than
// the area (the usual size at a large scale factor) is one that Qt's placement leaves
// sticking out from the area's corner, so that case tells the window's own placement apart.
#include "dialog/CExDlg.h"
#include "ui/qt/WindowOf.h"
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(WindowPlacement, OpensCentredOnTheAvailableArea)
{
    struct Case {
        const char* what;
        QSize extra; // added to the usual size before the window shows
    };
    const QRect screenArea = QGuiApplication::primaryScreen()->availableGeometry();
    const Case cases[] = {
        {"the usual size", QSize(0, 0)},
        {"larger than the area", screenArea.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CExDlg dlg;
        WindowOf(dlg).resize(WindowOf(dlg).size() + c.extra);
        WindowOf(dlg).show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(dlg)));
        const QRect available = WindowOf(dlg).screen()->availableGeometry();
        const QRect frame = WindowOf(dlg).frameGeometry();
        ASSERT_TRUE(available.contains(frame));
        // Equal margins on either side, give or take the odd pixel a centre cannot split.
        EXPECT_LE(std::abs((frame.left() - available.left()) - (available.right() - frame.right())), 1);
        EXPECT_LE(std::abs((frame.top() - available.top()) - (available.bottom() - frame.bottom())), 1);
    }
}
