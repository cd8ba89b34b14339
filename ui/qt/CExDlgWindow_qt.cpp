#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/LongWork.h"
#include <QApplication>
#include <QKeySequence>
#include <QShortcut>

namespace {

// Where a key applies.
enum class Scope {
    // Only while the list has the focus. Delete there means the rows, but in the format
    // box it deletes text, and the box takes it first. Ctrl+Up and Ctrl+Down move what the
    // keyboard is working in; pressed from a button or the format box they would move
    // rows the person is not looking at. Move Up and Move Down give the list the focus
    // back, so the keys carry on from a click too.
    List,
    // Anywhere in the window: F1 and Ctrl+O mean nothing to any of its controls, so
    // they never take a key from one.
    Window,
};

// Each key runs the handler of its button, and only when that button could be clicked.
struct ShortcutEntry {
    QKeyCombination key;
    Scope scope;
    int nButtonID;
    void (CExDlg::*handler)();
};
constexpr ShortcutEntry kShortcutTable[] = {
    {QKeyCombination(Qt::Key_Delete), Scope::List, IDC_REMOVE, &CExDlg::OnRemove},
    {Qt::CTRL | Qt::Key_Up, Scope::List, IDC_MOVE_UP, &CExDlg::OnMoveUp},
    {Qt::CTRL | Qt::Key_Down, Scope::List, IDC_MOVE_DOWN, &CExDlg::OnMoveDown},
    {QKeyCombination(Qt::Key_F1), Scope::Window, IDC_FORMAT_HELP, &CExDlg::OnFormatHelp},
    {Qt::CTRL | Qt::Key_O, Scope::Window, IDC_ADD, &CExDlg::OnAdd},
};

// Qt matches a shortcut by where the focus is, which is not enough here. Long work
// refuses the window's keys in an event filter, but a shortcut is delivered to its
// QShortcut object, which is no widget of the window, so it would slip through. And a
// modal window (a message, a prompt, the progress window) blocks the main window's own
// key presses at once, while the window manager hands it the activation only a moment
// later, in which a shortcut of the main window still matches.
bool TakesCommands(const CExDlg& dlg)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return dlg.isActiveWindow() && (modal == nullptr || modal == &dlg)
        && dlg.findChild<LongWork*>(QString(), Qt::FindDirectChildrenOnly) == nullptr;
}

} // namespace

// Keys that desktop programs use for these commands, beside the buttons, whose texts stay
// as they are.
void CExDlg::InitKeyboard()
{
    for (const ShortcutEntry& entry : kShortcutTable) {
        const bool list = entry.scope == Scope::List;
        auto* shortcut = new QShortcut(QKeySequence(entry.key), list ? static_cast<QWidget*>(m_List.GetView()) : this);
        shortcut->setContext(list ? Qt::WidgetShortcut : Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, entry] {
            if (TakesCommands(*this) && GetDlgItem(entry.nButtonID)->isEnabled())
                (this->*entry.handler)();
        });
    }
}
