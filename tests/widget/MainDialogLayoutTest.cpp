// The main dialog's geometry: controls placed from dialog units, the columns, the tab
// order, and how the anchored controls follow a change of the client size.
#include "dialog/CExDlg.h"
#include "dialog/MainDialogTemplate.h"
#include "dialog/resource.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QApplication>
#include <QHeaderView>
#include <gtest/gtest.h>
#include <map>

namespace {
// Keyed by control ID, so two snapshots can be compared whole with == or looked up one control at
// a time. It covers just the controls in the template table; at() throws for an ID that is not
// there.
std::map<int, QRect> geometries(const CExDlg& dlg)
{
    std::map<int, QRect> result;
    for (const ControlTemplate& c : kMainDialogControls)
        result[c.nID] = DlgItem<QWidget>(dlg, c.nID)->geometry();
    return result;
}
} // namespace

TEST(MainDialogLayout, ControlsStandWhereTheTemplatePutsThem)
{
    CExDlg dlg;
    // The expected pixels come from the dialog's own font, so the test holds whatever font the
    // machine supplies.
    const DialogUnits units(WindowOf(dlg).font());
    for (const ControlTemplate& c : kMainDialogControls)
        EXPECT_EQ(DlgItem<QWidget>(dlg, c.nID)->geometry(), units.toPixels(c.du)) << c.name;
    EXPECT_EQ(WindowOf(dlg).size(), units.toPixels(kMainDialogSize));
    EXPECT_EQ(WindowOf(dlg).windowTitle(), "Quillfold");
}

TEST(MainDialogLayout, ThreeColumnsOf174Pixels)
{
    CExDlg dlg;
    auto* list = DlgItem<ListCtrl>(dlg, IDC_FILE_LIST);
    const char* titles[] = {"File Name", "Format", "Original Name"};
    // Stops here on a wrong count, before the loop asks for columns that do not exist.
    ASSERT_EQ(list->model()->columnCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->horizontalHeader()->sectionSize(i), 174);
        EXPECT_EQ(list->model()->headerData(i, Qt::Horizontal).toString(), titles[i]);
    }
}

TEST(MainDialogLayout, TabWalksTheTemplateOrder)
{
    CExDlg dlg;
    const int order[] = {IDC_FILE_LIST, IDC_ADD,         IDC_REMOVE, IDC_CLEAR,       IDC_MOVE_UP, IDC_MOVE_DOWN,
                         IDC_FORMAT,    IDC_FORMAT_HELP, IDC_RENAME, IDCANCEL_BUTTON, IDC_RESTORE};
    QWidget* w = DlgItem<QWidget>(dlg, order[0]);
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // Steps at least once to leave the current stop, then passes over widgets that Tab skips.
        // The focus chain is a ring, so the loop ends as long as some widget in it accepts Tab.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        EXPECT_EQ(w, DlgItem<QWidget>(dlg, order[i])) << "stop " << i;
    }
}

TEST(MainDialogLayout, ControlsFollowTheirAnchors)
{
    CExDlg dlg;
    const int w = WindowOf(dlg).width(), h = WindowOf(dlg).height();
    const auto before = geometries(dlg);
    // Calls the handler directly with a new client size, without going through a window resize.
    dlg.OnSize(SizeType::Restored, w + 100, h + 50);
    const auto after = geometries(dlg);

    // How far the top-left corner moves and how much the size grows when the client area gains 100
    // by 50. IDC_FORMAT's 0, 50, 100, 0 means it drops 50 and widens by 100, its left edge staying
    // put.
    struct Expect {
        int nID, dx, dy, dw, dh;
    };
    const Expect cases[] = {
        {IDC_FILE_LIST, 0, 0, 100, 50},   {IDC_FILES_GROUP, 0, 0, 100, 50}, {IDC_ADD, 100, 0, 0, 0},
        {IDC_REMOVE, 100, 0, 0, 0},       {IDC_CLEAR, 100, 0, 0, 0},        {IDC_MOVE_UP, 100, 0, 0, 0},
        {IDC_MOVE_DOWN, 100, 0, 0, 0},    {IDC_FORMAT_LABEL, 0, 50, 0, 0},  {IDC_FORMAT, 0, 50, 100, 0},
        {IDC_FORMAT_HELP, 100, 50, 0, 0}, {IDC_STATUS, 0, 50, 100, 0},      {IDC_RENAME, 100, 50, 0, 0},
        {IDC_RESTORE, 100, 50, 0, 0},     {IDCANCEL_BUTTON, 100, 50, 0, 0},
    };
    for (const Expect& e : cases) {
        const QRect& b = before.at(e.nID);
        EXPECT_EQ(after.at(e.nID), QRect(b.x() + e.dx, b.y() + e.dy, b.width() + e.dw, b.height() + e.dh))
            << "control " << e.nID;
    }

    // Returning to the first size must give back the exact rectangles, with no drift left over.
    dlg.OnSize(SizeType::Restored, w, h);
    EXPECT_EQ(geometries(dlg), before);
}

TEST(MainDialogLayout, MinimiseAndRepeatedSizeMoveNothing)
{
    CExDlg dlg;
    const int w = WindowOf(dlg).width(), h = WindowOf(dlg).height();
    const auto before = geometries(dlg);
    // The 0 by 0 passed with Minimized must not count as a shrink, nor the restore after it as
    // growth.
    dlg.OnSize(SizeType::Minimized, 0, 0);
    dlg.OnSize(SizeType::Restored, w, h);
    EXPECT_EQ(geometries(dlg), before);

    // Maximised is a resize like any other.
    dlg.OnSize(SizeType::Maximized, w + 30, h + 20);
    // The second call brings no change of size, so IDC_ADD ends 30 pixels to the right, not 60.
    dlg.OnSize(SizeType::Maximized, w + 30, h + 20);
    EXPECT_EQ(DlgItem<QWidget>(dlg, IDC_ADD)->x(), before.at(IDC_ADD).x() + 30);
}

TEST(MainDialogLayout, RealResizeMovesTheControlsAndKeepsTheMinimum)
{
    CExDlg dlg;
    WindowOf(dlg).show();
    QApplication::processEvents();
    const auto before = geometries(dlg);
    // Here the change arrives through Qt's own resize event, once the events are processed.
    WindowOf(dlg).resize(WindowOf(dlg).width() + 100, WindowOf(dlg).height());
    QApplication::processEvents();
    EXPECT_EQ(DlgItem<QWidget>(dlg, IDC_RENAME)->x(), before.at(IDC_RENAME).x() + 100);
    EXPECT_EQ(DlgItem<QWidget>(dlg, IDC_FILE_LIST)->width(), before.at(IDC_FILE_LIST).width() + 100);

    TRACKINGSIZES mmi;
    dlg.OnGetMinMaxInfo(&mmi);
    EXPECT_EQ(mmi.ptMinTrackSize.x, 404);
    EXPECT_EQ(mmi.ptMinTrackSize.y, 317);
    // The tracking minimum includes the window frame, while Qt's minimumSize leaves it out. With a
    // frame adding 4 by 27, the widget's minimum would be 400 by 290.
    const QSize frame = WindowOf(dlg).frameGeometry().size() - WindowOf(dlg).size();
    EXPECT_EQ(WindowOf(dlg).minimumSize() + frame, QSize(404, 317));
    WindowOf(dlg).hide();
}
