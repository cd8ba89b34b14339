// What a screen reader is told of the main window: a name for every control, the format
// label tied to its box, and each new verdict of the status line.
#include "AccessibilityEvents.h"
#include "dialog/CExDlg.h"
#include "dialog/MainDialogTemplate.h"
#include "dialog/resource.h"
#include "support/TempDir.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string NameOf(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name).toStdString() : "(no accessible interface)";
}

} // namespace

TEST(Accessibility, EveryControlHasAName)
{
    CExDlg dlg;
    // Every control but the status line, whose name is its text (below).
    const std::pair<int, const char*> names[] = {
        {IDC_FILES_GROUP, "Files"},   {IDC_FILE_LIST, "Files"},      {IDC_ADD, "Add"},
        {IDC_REMOVE, "Remove"},       {IDC_CLEAR, "Clear"},          {IDC_MOVE_UP, "Move Up"},
        {IDC_MOVE_DOWN, "Move Down"}, {IDC_FORMAT_LABEL, "Format:"}, {IDC_FORMAT, "Format"},
        {IDC_FORMAT_HELP, "Help"},    {IDC_RENAME, "Rename"},        {IDC_RESTORE, "Restore"},
        {IDCANCEL_BUTTON, "Cancel"},
    };
    ASSERT_EQ(std::size(names) + 1, kMainDialogControls.size());
    for (const auto& [id, name] : names)
        EXPECT_EQ(NameOf(DlgItem<QWidget>(dlg, id)), name) << "control " << id;
    // The names leave the texts on screen as they were.
    EXPECT_EQ(DlgItem<QAbstractButton>(dlg, IDC_REMOVE)->text(), " Remove");
    EXPECT_EQ(DlgItem<QLabel>(dlg, IDC_FORMAT_LABEL)->text(), "Format:");
}

TEST(Accessibility, TheFormatLabelLeadsToTheFormatBox)
{
    CExDlg dlg;
    auto* label = DlgItem<QLabel>(dlg, IDC_FORMAT_LABEL);
    auto* box = DlgItem<QLineEdit>(dlg, IDC_FORMAT);
    EXPECT_EQ(label->buddy(), box);
    // A screen reader learns that the label labels the box.
    QAccessibleInterface* labelIface = QAccessible::queryAccessibleInterface(label);
    bool tied = false;
    for (const auto& [other, relation] : QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label))
        tied = tied || (other == labelIface && relation == QAccessible::Label);
    EXPECT_TRUE(tied);

    // A click on the label puts the caret in the box.
    WindowOf(dlg).show();
    QApplication::setActiveWindow(&WindowOf(dlg));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&WindowOf(dlg)));
    ASSERT_NE(QApplication::focusWidget(), box);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

// Each new verdict reaches assistive technology as a change of the status line's name,
// with the verdict as that name; a preview that keeps the verdict tells nothing.
TEST(Accessibility, StatusChangesAreToldWithTheirText)
{
    TempDir dir("quillfold-a11y");
    ASSERT_TRUE(WriteFile(dir / "a.txt", ""));
    ASSERT_TRUE(WriteFile(dir / "b.txt", ""));
    CExDlg dlg;
    dlg.OnDropFiles({dir / "a.txt", dir / "b.txt"});
    auto* status = DlgItem<QLabel>(dlg, IDC_STATUS);
    ASSERT_EQ(status->text(), "No conflicts found.");

    AccessibilityRecorder recorder;
    auto* format = DlgItem<QLineEdit>(dlg, IDC_FORMAT);
    format->setText(QStringLiteral("P %s"));
    format->setText(QStringLiteral("Q %s"));
    format->setText(QStringLiteral("n%counter"));
    EXPECT_EQ(recorder.NamesTold(QAccessible::NameChanged, status),
              (std::vector<QString>{"Conflicts were found.", "No conflicts found."}));
}
