// The main dialog can go at any time, shown or not, with rows, a preview and a
// selection: its controls must never reach back into a dialog half destroyed.
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "support/TempDir.h"
#include "support/qt/MessageBoxes.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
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
    WindowOf(*dlg).show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(*dlg)));
    dlg->OnDropFiles({dir.path()});
    DlgItem<QLineEdit>(*dlg, IDC_FORMAT)->setText(QStringLiteral("x%counter1"));
    DlgItem<ListCtrl>(*dlg, IDC_FILE_LIST)->setFocus();
    QTest::keyClick(DlgItem<ListCtrl>(*dlg, IDC_FILE_LIST), Qt::Key_Down);
    QCoreApplication::processEvents();
    dlg.reset();
    QCoreApplication::processEvents();
}

// A format of many wide counters makes names of a quarter megabyte: no row keeps one, and
// the rename says the name is too long for the disk.
TEST(Lifetime, RowsKeepNoLongNameAfterAPass)
{
    TempDir dir;
    WriteFile(dir / "a.txt", "A");
    WriteFile(dir / "b.txt", "B");
    CExDlg dlg;
    dlg.OnDropFiles({dir.path()});
    QString format;
    for (int i = 0; i < 500; ++i)
        format += QStringLiteral("%counter.512");
    DlgItem<QLineEdit>(dlg, IDC_FORMAT)->setText(format);
    const std::vector<QString> texts =
        MessagesDuring([&] { DlgItem<QAbstractButton>(dlg, IDC_RENAME)->click(); }, {QMessageBox::No, QMessageBox::No});
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "Error renaming file. Path not found.\n\nWould you like to try again?");
    for (std::size_t i = 0; i < dlg.Files().size(); ++i)
        EXPECT_LT(dlg.Files()[i].strNewName.capacity(), 1000u);
    EXPECT_EQ(ReadFolder(dir.path()), (std::map<std::string, std::string>{{"a.txt", "A"}, {"b.txt", "B"}}));
}

} // namespace
