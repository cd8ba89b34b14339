// The mouse selects rows in the list as it does in Qt's own table over Qt's own selection
// model: each sequence of presses, drags and releases is played on both, and the list
// must end with the rows the stock table ends with.
#include "ListedDialog.h"
#include <QApplication>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Both tables get this many rows, so a row number in a gesture means the same place in each.
constexpr int kRows = 10;

struct Gesture {
    QEvent::Type type;
    int row;
    Qt::KeyboardModifiers modifiers;
};

// The point is worked out anew for each gesture from the view's own layout, so the two views may
// differ in row height or scroll position. sendEvent returns after the view has handled the event,
// which keeps the gestures in order.
void Play(QAbstractItemView& view, const std::vector<Gesture>& gestures)
{
    for (const Gesture& g : gestures) {
        const QPoint at = view.visualRect(view.model()->index(g.row, 1)).center();
        // Qt reports the buttons still down after the event, so a release holds none, while a move
        // holds the left button but names no button as its cause.
        const Qt::MouseButtons held = g.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = g.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(g.type, at, view.viewport()->mapToGlobal(at), button, held, g.modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
}

std::vector<Gesture> Click(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {{QEvent::MouseButtonPress, row, modifiers}, {QEvent::MouseButtonRelease, row, modifiers}};
}

// Presses on the first row of the path, moves over the others with the button held and
// lets go on the last.
std::vector<Gesture> Drag(const std::vector<int>& path, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Drag({4, 5, 6}) becomes a press on 4, moves to 5 and 6, and a release on 6. The path must
    // have at least one row, as front and back are read unchecked.
    std::vector<Gesture> gestures{{QEvent::MouseButtonPress, path.front(), modifiers}};
    for (std::size_t i = 1; i < path.size(); ++i)
        gestures.push_back({QEvent::MouseMove, path[i], modifiers});
    gestures.push_back({QEvent::MouseButtonRelease, path.back(), modifiers});
    return gestures;
}

std::vector<Gesture> Then(std::vector<Gesture> first, const std::vector<Gesture>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// selectedRows gives a row when all its columns are selected; the set drops the order, which
// differs with how the selection was made.
std::set<int> SelectedRows(const QAbstractItemView& view)
{
    std::set<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows())
        rows.insert(index.row());
    return rows;
}

template <typename View>
void Prepare(View& view)
{
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.resize(300, 400);
    view.show();
}

} // namespace

TEST(ListMouse, SelectsAsQtsOwnTable)
{
    const auto ctrl = Qt::ControlModifier;
    // Leaves rows 1 to 3 selected, with row 1 as the anchor and row 3 current.
    const std::vector<Gesture> rows1to3 = Then(Click(1), Click(3, Qt::ShiftModifier));
    struct Case {
        const char* what;
        std::vector<Gesture> gestures;
        std::set<int> selected;
    };
    // The state of the pressed row decides what a Ctrl+drag does to the whole sweep. In the first
    // case row 2 is selected, so rows 2 to 5 are deselected and 1 is left. In the upward case rows
    // 1, 2, 3 and 7 are selected, and sweeping from 7 to 2 again leaves 1.
    const Case cases[] = {
        {"Ctrl+drag from a selected row deselects the rows swept", Then(rows1to3, Drag({2, 3, 4, 5}, ctrl)), {1}},
        {"Ctrl+drag from a row not selected selects the rows swept", Then(rows1to3, Drag({6, 7, 8}, ctrl)),
         {1, 2, 3, 6, 7, 8}},
        {"Ctrl+drag that turns back gives the rows it left their state",
         Then(rows1to3, Drag({3, 4, 5, 6, 5}, ctrl)),
         {1, 2}},
        {"Ctrl+drag upwards from a selected row", Then(Then(rows1to3, Click(7, ctrl)), Drag({7, 6, 5, 4, 3, 2}, ctrl)), {1}},
        {"Ctrl+click takes a selected row away", Then(rows1to3, Click(2, ctrl)), {1, 3}},
        {"a click on a selected row keeps it alone", Then(rows1to3, Click(2)), {2}},
        {"a drag selects the rows swept", Then(rows1to3, Drag({4, 5, 6})), {4, 5, 6}},
        {"a drag from a selected row", Then(rows1to3, Drag({2, 3, 4})), {2, 3, 4}},
        {"Shift+drag stretches from the anchor", Then(Click(2), Drag({4, 5, 6}, Qt::ShiftModifier)), {2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        // Fresh views for each case keep selection and anchor from leaking into the next. The
        // model is declared before the table that shows it, so it is destroyed after it.
        QStandardItemModel model(kRows, 3);
        QTableView stock;
        stock.setModel(&model);
        Prepare(stock);
        ListedDialog dialog(kRows);
        ListCtrl& list = dialog.list;
        Prepare(list);
        dialog.Show();

        Play(stock, c.gestures);
        Play(list, c.gestures);
        const std::vector<int> listed = list.selectedItems();
        // Checking the stock table against the written rows as well shows whether a mismatch lies
        // in the expectation or in the list.
        EXPECT_EQ(SelectedRows(stock), c.selected) << c.what << " (Qt's own table)";
        EXPECT_EQ(std::set<int>(listed.begin(), listed.end()), c.selected) << c.what;
    }
}
