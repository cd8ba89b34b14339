// The list's view over the dialog's rows: the commands must keep the model's contract
// (checked by Qt's model tester on every signal), tell the view of many rows at once, and
// leave Qt's view showing the rows, the selection and the current row the dialog holds.
#include "ListedDialog.h"
#include "dialog/CListCtrl.h"
#include <QAbstractItemModelTester>
#include <QImage>
#include <QLineEdit>
#include <algorithm>
#include <functional>

namespace {
struct ListFixture : ::testing::Test {
    // The selected rows as Qt's own selection model tells them.
    static std::vector<int> QtSelectedRows(const ListCtrl& list)
    {
        std::vector<int> rows;
        for (const QModelIndex& index : list.selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static std::vector<std::string> Column0(const ListCtrl& list)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.model()->rowCount(); ++i)
            texts.push_back(list.model()->index(i, 0).data().toString().toStdString());
        return texts;
    }
};
} // namespace

TEST_F(ListFixture, RemovingScatteredRowsKeepsTheModelsContract)
{
    ListedDialog listed(10);
    ListCtrl& list = listed.list;
    const QAbstractItemModelTester tester{list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    for (int row : {1, 3, 5, 8, 9})
        list.setItemSelected(row, true);
    listed.dlg.OnRemove();
    EXPECT_EQ(Column0(list), (std::vector<std::string>{"r0", "r2", "r4", "r6", "r7"}));
    // The row that took the first removed row's place is selected and current.
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{1}));
    EXPECT_EQ(QtSelectedRows(list), (std::vector<int>{1}));
    EXPECT_EQ(list.currentIndex().row(), 1);
}

TEST_F(ListFixture, ManyScatteredDeletionsKeepTheTopRow)
{
    ListedDialog listed(1000);
    ListCtrl& list = listed.list;
    list.resize(300, 200);
    listed.Show();
    list.setCurrentItem(501);
    list.scrollTo(list.model()->index(400, 0), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(list.indexAt(QPoint(0, 0)).row(), 400);
    list.setItemSelected(601, true);
    std::vector<RowRanges::Range> even;
    for (int row = 0; row < 1000; row += 2) // far more ranges than signals
        even.emplace_back(row, row);
    list.list().DeleteItems(RowRanges::FromRanges(even));
    ASSERT_EQ(list.model()->rowCount(), 500);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(list.itemText(i, 0), "r" + std::to_string(2 * i + 1));
    EXPECT_EQ(list.currentIndex().row(), 250);                // r501
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{300})); // r601
    EXPECT_EQ(QtSelectedRows(list), (std::vector<int>{300}));
    EXPECT_EQ(list.indexAt(QPoint(0, 0)).row(), 200); // r401 was at the top, r400 went
}

TEST_F(ListFixture, RowsOfADropReachTheViewOnce)
{
    ListedDialog listed(2);
    ListCtrl& list = listed.list;
    const QAbstractItemModelTester tester{list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    TempDir more("quillfold-list-more");
    std::vector<std::string> paths;
    for (int i = 2; i < 50; ++i) {
        paths.push_back(more / ("r" + std::to_string(i)));
        ASSERT_TRUE(WriteFile(paths.back(), ""));
    }
    int insertions = 0;
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    listed.dlg.OnDropFiles(paths);
    EXPECT_EQ(insertions, 1);
    EXPECT_EQ(list.model()->rowCount(), 50);
    EXPECT_EQ(list.model()->index(49, 2).data().toString(), "r49");
}

TEST_F(ListFixture, MoveUpAndDownKeepTheModelsContract)
{
    ListedDialog listed(6);
    ListCtrl& list = listed.list;
    const QAbstractItemModelTester tester{list.model(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    list.setItemSelected(2, true);
    list.setItemSelected(3, true);
    list.setCurrentItem(3);
    listed.dlg.OnMoveUp();
    EXPECT_EQ(Column0(list), (std::vector<std::string>{"r0", "r2", "r3", "r1", "r4", "r5"}));
    EXPECT_EQ(QtSelectedRows(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.currentIndex().row(), 2);
    listed.dlg.OnMoveDown();
    listed.dlg.OnMoveDown();
    EXPECT_EQ(Column0(list), (std::vector<std::string>{"r0", "r1", "r4", "r2", "r3", "r5"}));
    EXPECT_EQ(QtSelectedRows(list), (std::vector<int>{3, 4}));
    EXPECT_EQ(list.currentIndex().row(), 4);
}

// The mouse and the keys select whole rows, as a person expects of a list: a click takes
// one row, Ctrl+click adds or takes away one, Shift stretches a block from where it
// started, and each Shift step replaces the block of the step before it.
TEST_F(ListFixture, MouseAndKeysSelectRowsAsAList)
{
    ListedDialog listed(10);
    ListCtrl& list = listed.list;
    list.resize(400, 400);
    listed.Show();
    const auto click = [&list](int row, int column, Qt::KeyboardModifiers modifiers) {
        return [=, &list] {
            QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                              list.visualRect(list.model()->index(row, column)).center());
        };
    };
    const auto key = [&list](Qt::Key k, Qt::KeyboardModifiers modifiers) {
        return [=, &list] { QTest::keyClick(&list, k, modifiers); };
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> selected;
        int current;
    };
    const Step steps[] = {
        {"click", click(2, 1, Qt::NoModifier), {2}, 2},
        {"Shift+Down twice", [&] { key(Qt::Key_Down, Qt::ShiftModifier)(); key(Qt::Key_Down, Qt::ShiftModifier)(); },
         {2, 3, 4}, 4},
        {"Shift+Up", key(Qt::Key_Up, Qt::ShiftModifier), {2, 3}, 3},
        {"Ctrl+click adds", click(7, 0, Qt::ControlModifier), {2, 3, 7}, 7},
        {"Ctrl+click takes away", click(3, 2, Qt::ControlModifier), {2, 7}, 3},
        {"Right stays on the row", key(Qt::Key_Right, Qt::NoModifier), {2, 7}, 3},
        {"End", key(Qt::Key_End, Qt::NoModifier), {9}, 9},
        {"Shift+Home", key(Qt::Key_Home, Qt::ShiftModifier), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"Down", key(Qt::Key_Down, Qt::NoModifier), {1}, 1},
        {"Ctrl+A", key(Qt::Key_A, Qt::ControlModifier), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
        {"Shift+click", [&] { click(4, 0, Qt::NoModifier)(); click(6, 1, Qt::ShiftModifier)(); }, {4, 5, 6}, 6},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(list.selectedItems(), step.selected) << step.what;
        EXPECT_EQ(list.currentItem(), step.current) << step.what;
        EXPECT_EQ(list.currentIndex().row(), step.current) << step.what;
        EXPECT_EQ(list.currentIndex().column(), 0) << step.what;
    }
    // A command's Shift anchor: after Move Down the next Shift+Up stretches from the row
    // the current file went to.
    click(5, 0, Qt::NoModifier)();
    listed.dlg.OnMoveDown();
    EXPECT_EQ(list.currentItem(), 6);
    key(Qt::Key_Up, Qt::ShiftModifier)();
    EXPECT_EQ(list.selectedItems(), (std::vector<int>{5, 6}));
}

// Qt's clearSelection slot empties the list's selection, a scattered one too.
TEST_F(ListFixture, ClearSelectionEmptiesIt)
{
    ListedDialog listed(100);
    ListCtrl& list = listed.list;
    std::vector<int> everyOther;
    for (int row = 0; row < 100; row += 2)
        everyOther.push_back(row);
    for (const std::vector<int>& selected : {std::vector<int>{3, 4}, everyOther}) {
        for (int row : selected)
            list.setItemSelected(row, true);
        ASSERT_EQ(list.selectedItems(), selected);
        QAbstractItemView& view = list;
        view.clearSelection();
        EXPECT_TRUE(list.selectedItems().empty()) << selected.size();
        EXPECT_FALSE(list.selectionModel()->hasSelection()) << selected.size();
    }
}

// The current row wears one focus frame across all its columns, not only its first cell.
TEST_F(ListFixture, FocusFrameSpansTheCurrentRow)
{
    ListedDialog listed(5);
    ListCtrl& list = listed.list;
    // Every Format cell the same short text: only a frame can tell row 1 from row 3 there.
    DlgItem<QLineEdit>(listed.dlg, IDC_FORMAT)->setText("x");
    list.resize(400, 200);
    listed.Show();
    list.setCurrentItem(1);
    const QImage shot = list.viewport()->grab().toImage();
    const auto formatCell = [&](int row) { return list.visualRect(list.model()->index(row, 1)).center(); };
    EXPECT_NE(shot.pixel(formatCell(1)), shot.pixel(formatCell(3)));
    list.clearFocus();
    const QImage unfocused = list.viewport()->grab().toImage();
    EXPECT_EQ(unfocused.pixel(formatCell(1)), unfocused.pixel(formatCell(3)));
}
