// The main dialog can go at any time, shown or not, with rows, a preview and a
// selection: its controls must never reach back into a dialog half destroyed.
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "platform/ListCtrl.h"
#include "support/TempDir.h"
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Lifetime, TheDialogCanBeDestroyedWhileShown)
{
    TempDir dir;
    WriteFile(dir / "a.txt", "A");
    WriteFile(dir / "b.txt", "B");
    auto dlg = std::make_unique<CExDlg>();
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    dlg->OnDropFiles({dir.path()});
    dlg->DlgItem<QLineEdit>(IDC_FORMAT)->setText(QStringLiteral("x%counter1"));
    dlg->DlgItem<ListCtrl>(IDC_FILE_LIST)->setFocus();
    QTest::keyClick(dlg->DlgItem<ListCtrl>(IDC_FILE_LIST), Qt::Key_Down);
    QCoreApplication::processEvents();
    dlg.reset();
    QCoreApplication::processEvents();
}

} // namespace
