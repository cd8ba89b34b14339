// The keys beside the buttons: Delete, Ctrl+Up and Ctrl+Down act on the selected rows while
// the list has the focus, F1 and Ctrl+O anywhere in the window; each runs its button's
// command, and none acts while the window could not take a click on that button.
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "support/TempDir.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The main window, shown and active, listing f0.txt to f3.txt.
class ListedWindow {
    TempDir m_dir{"quillfold-keys"};

public:
    ListedWindow()
    {
        std::vector<std::string> paths;
        for (int i = 0; i < 4; ++i) {
            paths.push_back(m_dir / ("f" + std::to_string(i) + ".txt"));
            EXPECT_TRUE(WriteFile(paths.back(), ""));
        }
        dlg.OnDropFiles(paths);
        WindowOf(dlg).show();
        Activate();
    }

    // The offscreen platform gives the activation back to no window when a modal window
    // over it closes, as a window manager does.
    void Activate()
    {
        QApplication::setActiveWindow(&WindowOf(dlg));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(dlg)));
    }

    ListCtrl* List() const { return DlgItem<ListCtrl>(dlg, IDC_FILE_LIST); }
    QLineEdit* Format() const { return DlgItem<QLineEdit>(dlg, IDC_FORMAT); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < List()->itemCount(); ++row)
            names.push_back(List()->itemText(row, 0));
        return names;
    }
    void Select(const std::vector<int>& rows) const
    {
        for (const int row : rows)
            List()->setItemSelected(row, true);
    }

    CExDlg dlg;
};

// Runs action and closes each modal window that opens meanwhile, as Escape would; returns
// what opened, in order: a message box by its text, another window by its class. A modal
// window open before the action is left alone.
std::vector<std::string> ModalsDuring(const std::function<void()>& action)
{
    const QWidget* before = QApplication::activeModalWidget();
    std::vector<std::string> opened;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (modal == nullptr || modal == before || !modal->isVisible())
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        opened.push_back(box ? box->text().toStdString() : modal->metaObject()->className());
        modal->reject();
    });
    poll.start(0);
    action();
    return opened;
}

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr KeyPress kDelete{Qt::Key_Delete, Qt::NoModifier};
constexpr KeyPress kCtrlUp{Qt::Key_Up, Qt::ControlModifier};
constexpr KeyPress kCtrlDown{Qt::Key_Down, Qt::ControlModifier};
constexpr KeyPress kF1{Qt::Key_F1, Qt::NoModifier};
constexpr KeyPress kCtrlO{Qt::Key_O, Qt::ControlModifier};

void Press(QWidget* widget, const KeyPress& press)
{
    QTest::keyClick(widget, press.key, press.modifiers);
}

} // namespace

TEST(Keyboard, ListKeysActOnTheSelectedRows)
{
    struct Case {
        const char* what;
        KeyPress press;
        std::vector<int> selected;
        std::vector<std::string> names;
        std::vector<int> selectedAfter;
    };
    const Case cases[] = {
        {"Delete", kDelete, {1, 2}, {"f0.txt", "f3.txt"}, {1}}, // the row now in the first removed row's place
        {"Ctrl+Down", kCtrlDown, {1}, {"f0.txt", "f2.txt", "f1.txt", "f3.txt"}, {2}},
        {"Ctrl+Up", kCtrlUp, {2}, {"f0.txt", "f2.txt", "f1.txt", "f3.txt"}, {1}},
    };
    for (const Case& c : cases) {
        ListedWindow w;
        w.Select(c.selected);
        w.List()->setFocus();
        Press(w.List(), c.press);
        EXPECT_EQ(w.Names(), c.names) << c.what;
        EXPECT_EQ(w.List()->selectedItems(), c.selectedAfter) << c.what;
        EXPECT_EQ(w.dlg.Files().size(), c.names.size()) << c.what;
        EXPECT_EQ(QApplication::focusWidget(), w.List()) << c.what;
    }
}

TEST(Keyboard, TheFormatBoxKeepsDeleteAndTheArrows)
{
    ListedWindow w;
    w.Select({1});
    w.Format()->setText(QStringLiteral("abc"));
    w.Format()->setFocus();
    w.Format()->setCursorPosition(1);
    Press(w.Format(), kDelete);
    EXPECT_EQ(w.Format()->text(), "ac");
    Press(w.Format(), kCtrlDown);
    Press(w.Format(), kCtrlUp);
    EXPECT_EQ(w.Names(), (std::vector<std::string>{"f0.txt", "f1.txt", "f2.txt", "f3.txt"}));
    EXPECT_EQ(w.List()->selectedItems(), std::vector<int>{1});
    EXPECT_EQ(QApplication::focusWidget(), w.Format());
}

// F1 shows what Help shows, and Ctrl+O opens the file dialog of Add, wherever the focus is.
TEST(Keyboard, HelpAndAddKeysWorkAnywhereInTheWindow)
{
    ListedWindow w;
    const std::vector<std::string> help =
        ModalsDuring([&] { DlgItem<QAbstractButton>(w.dlg, IDC_FORMAT_HELP)->click(); });
    ASSERT_EQ(help.size(), 1u);
    for (const int id : {IDC_FILE_LIST, IDC_FORMAT, IDC_RENAME}) {
        QWidget* focus = DlgItem<QWidget>(w.dlg, id);
        w.Activate();
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(ModalsDuring([&] { Press(focus, kF1); }), help) << "focus on " << id;
        w.Activate();
        EXPECT_EQ(ModalsDuring([&] { Press(focus, kCtrlO); }), std::vector<std::string>{"QFileDialog"})
            << "focus on " << id;
        EXPECT_EQ(w.Names().size(), 4u);
    }
}

// While the window could not take a click on the button, its key does nothing: no row
// moves or goes, and no window opens.
TEST(Keyboard, KeysWaitForTheWindowToTakeClicks)
{
    struct Case {
        const char* what;
        // Makes the window refuse clicks while what it returns lives.
        std::function<std::shared_ptr<void>(CExDlg&)> refuse;
    };
    const Case cases[] = {
        {"long work", [](CExDlg& dlg) { return std::make_shared<CLongWork>(dlg.GetWindowPort(), LongWorkKind::Walk); }},
        {"a modal window over it",
         [](CExDlg& dlg) {
             auto box = std::make_shared<QMessageBox>(QMessageBox::Information, QString(), QStringLiteral("busy"),
                                                      QMessageBox::Ok, &WindowOf(dlg));
             box->setWindowModality(Qt::ApplicationModal);
             box->show();
             return box;
         }},
        {"disabled buttons",
         [](CExDlg& dlg) {
             for (const int id : {IDC_REMOVE, IDC_MOVE_UP, IDC_MOVE_DOWN, IDC_FORMAT_HELP, IDC_ADD})
                 DlgItem<QWidget>(dlg, id)->setEnabled(false);
             return std::shared_ptr<void>();
         }},
    };
    for (const Case& c : cases) {
        ListedWindow w;
        w.Select({1, 2});
        w.List()->setFocus();
        const std::shared_ptr<void> refusing = c.refuse(w.dlg);
        const std::vector<std::string> opened = ModalsDuring([&] {
            for (const KeyPress& press : {kDelete, kCtrlUp, kCtrlDown, kF1, kCtrlO})
                Press(w.List(), press);
        });
        EXPECT_EQ(opened, std::vector<std::string>{}) << c.what;
        EXPECT_EQ(w.Names(), (std::vector<std::string>{"f0.txt", "f1.txt", "f2.txt", "f3.txt"})) << c.what;
    }
}
