// The main window opens in the middle of the screen's available area, frame included.
// The offscreen platform knows a window's frame before the window shows, and Qt's own
// placement of a dialog gets the centre right there too; what needed the code is a frame
// told only after the window is mapped (X11), which this test cannot play, so the real
// display is where that was checked. Here the outcome is pinned.
#include "dialog/CExDlg.h"
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(WindowPlacement, OpensCentredOnTheAvailableArea)
{
    CExDlg dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QRect available = dlg.screen()->availableGeometry();
    const QRect frame = dlg.frameGeometry();
    ASSERT_TRUE(available.contains(frame));
    // Equal margins on either side, give or take the odd pixel a centre cannot split.
    EXPECT_LE(std::abs((frame.left() - available.left()) - (available.right() - frame.right())), 1);
    EXPECT_LE(std::abs((frame.top() - available.top()) - (available.bottom() - frame.bottom())), 1);
}
