// When a row no longer matches any record (rows and records out of step), the commands
// say so or end, and never touch a record that the row does not name.
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "support/TempDir.h"
#include "support/qt/MessageBoxes.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {
// OK, or Cancel where a box asks more.
constexpr std::initializer_list<QMessageBox::StandardButton> kDismiss = {QMessageBox::Ok, QMessageBox::Cancel};

QAbstractButton* Button(CExDlg& dlg, int id)
{
    return DlgItem<QAbstractButton>(dlg, id);
}
} // namespace

TEST(OutOfStep, RemoveReportsARowWithoutRecord)
{
    CExDlg dlg;
    auto* list = DlgItem<ListCtrl>(dlg, IDC_FILE_LIST);
    dlg.OnDropFiles({"/nonexistent/a.txt", "/nonexistent/b.txt"});
    list->setItemData(0, 999);
    list->setItemSelected(0, true);
    list->setItemSelected(1, true);

    const auto texts = MessagesDuring([&] { Button(dlg, IDC_REMOVE)->click(); }, kDismiss);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Unexpected error in RemoveItem().");
    // Row 1 and its record went; the broken row stayed, and so did the record it lost.
    ASSERT_EQ(list->itemCount(), 1);
    EXPECT_EQ(list->itemData(0), 999);
    ASSERT_EQ(dlg.Files().size(), 1u);
    EXPECT_EQ(dlg.Files()[0].strName, "a");
}

TEST(OutOfStep, PreviewStopsAtTheRowAndKeepsTheStatus)
{
    TempDir dir("quillfold-step");
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        ASSERT_TRUE(WriteFile(dir / name, ""));

    CExDlg dlg;
    auto* list = DlgItem<ListCtrl>(dlg, IDC_FILE_LIST);
    auto* format = DlgItem<QLineEdit>(dlg, IDC_FORMAT);
    dlg.OnDropFiles({dir / "a.txt", dir / "b.txt", dir / "c.txt"});
    format->setText(QStringLiteral("x%counter"));
    list->setItemData(1, 999);
    format->setText(QStringLiteral("y%s"));
    EXPECT_EQ(list->itemText(0, 1), "y%s.txt");
    EXPECT_EQ(list->itemText(2, 1), "x2.txt");
    // The scan never ran, so two names holding "%s" did not disable Rename.
    EXPECT_TRUE(Button(dlg, IDC_RENAME)->isEnabled());

    // Moving and renaming end at the broken row without touching anything below it.
    list->setItemSelected(2, true);
    Button(dlg, IDC_MOVE_UP)->click();
    EXPECT_EQ(list->itemText(2, 0), "c.txt");
    format->setText(QStringLiteral("y"));
    EXPECT_TRUE(MessagesDuring([&] { Button(dlg, IDC_RENAME)->click(); }, kDismiss).empty());
    EXPECT_EQ(ReadFolder(dir.path()),
              (std::map<std::string, std::string>{{"y.txt", ""}, {"b.txt", ""}, {"c.txt", ""}}));
}
