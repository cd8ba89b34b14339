// A file name that is not valid UTF-8 is listed, previewed, renamed and restored by its
// true bytes, from a drop of a file manager's URI list to the rename on disk.
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "support/TempDir.h"
#include "support/qt/DropEvents.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>

TEST(ByteNames, NameThatIsNotUtf8RenamesAndRestores)
{
    TempDir dir("quillfold-bytes");
    const std::string name = "caf\xe9 \xff.txt"; // Latin-1 bytes
    const std::string original = dir / name;
    ASSERT_TRUE(WriteFile(original, "data"));

    CExDlg dlg;
    auto* list = DlgItem<ListCtrl>(dlg, IDC_FILE_LIST);
    ASSERT_EQ(DropPaths(WindowOf(dlg), {original}), DropOutcome::Dropped);

    ASSERT_EQ(list->itemCount(), 1);
    EXPECT_EQ(list->itemText(0, 0), "caf\xe9 \xff.txt");
    EXPECT_EQ(list->itemText(0, 2), "caf\xe9 \xff.txt");

    DlgItem<QLineEdit>(dlg, IDC_FORMAT)->setText(QStringLiteral("n%counter1"));
    DlgItem<QAbstractButton>(dlg, IDC_RENAME)->click();
    EXPECT_TRUE(PathExists(dir / "n1.txt"));
    EXPECT_FALSE(PathExists(original));

    DlgItem<QAbstractButton>(dlg, IDC_RESTORE)->click();
    EXPECT_TRUE(PathExists(original));
    EXPECT_FALSE(PathExists(dir / "n1.txt"));
    EXPECT_EQ(list->itemText(0, 0), name);
}
