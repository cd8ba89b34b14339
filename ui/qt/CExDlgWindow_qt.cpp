#include "dialog/CExDlg.h"
#include "dialog/CWindowPort.h"
#include "dialog/resource.h"
#include "ui/qt/CExDlgWindow.h"
#include "ui/qt/DialogTemplate.h"
#include "ui/qt/DialogUnits.h"
#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

// The window in Qt: its making from the template, and the dialog's event and key tables
// wired to Qt's signals and shortcuts.

namespace {

QKeyCombination KeyOf(ShortcutKey key)
{
    switch (key) {
    case ShortcutKey::Delete:
        return QKeyCombination(Qt::Key_Delete);
    case ShortcutKey::CtrlUp:
        return Qt::CTRL | Qt::Key_Up;
    case ShortcutKey::CtrlDown:
        return Qt::CTRL | Qt::Key_Down;
    case ShortcutKey::F1:
        return QKeyCombination(Qt::Key_F1);
    case ShortcutKey::CtrlO:
        return Qt::CTRL | Qt::Key_O;
    }
    return {};
}

} // namespace

CExDlgWindow::CExDlgWindow(CExDlg& dlg, const CWindowPort& port, const QString& caption, DLGSIZE sizeDu,
                           std::span<const ControlTemplate> controls, QWidget* listView)
    : QDialog(nullptr), m_dlg(dlg), m_port(port), m_controls(controls), m_listView(listView)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    setSizeGripEnabled(false);
    createControls(*this, controls, listView);
    resize(DialogUnits(font()).toPixels(sizeDu));
}

QWidget* CExDlgWindow::control(int nID) const
{
    return findControl(*this, m_controls, nID);
}

void CExDlgWindow::runHandler(void (CExDlg::*handler)())
{
    m_dlg.Dispatch(handler);
}

void CExDlgWindow::connectEvents(std::span<const EventEntry> events)
{
    for (const EventEntry& entry : events) {
        auto handler = [this, h = entry.handler] { runHandler(h); };
        if (entry.code == Notification::Clicked)
            connect(ControlAs<QAbstractButton>(control(entry.nID), entry.nID), &QAbstractButton::clicked, this,
                    handler);
        else
            connect(ControlAs<QLineEdit>(control(entry.nID), entry.nID), &QLineEdit::textChanged, this, handler);
    }
    connect(ControlAs<QAbstractButton>(control(IDCANCEL_BUTTON), IDCANCEL_BUTTON), &QAbstractButton::clicked, this,
            &QDialog::reject);
}

// Each key of the dialog's table becomes a shortcut of the list or of the window.
void CExDlgWindow::connectShortcuts(std::span<const ShortcutEntry> shortcuts)
{
    for (const ShortcutEntry& entry : shortcuts) {
        const bool list = entry.scope == ShortcutScope::List;
        auto* shortcut = new QShortcut(QKeySequence(KeyOf(entry.key)), list ? m_listView : this);
        shortcut->setContext(list ? Qt::WidgetShortcut : Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, entry] {
            if (takesCommands() && control(entry.nButtonID)->isEnabled())
                runHandler(entry.handler);
        });
    }
}

// Qt matches a shortcut by where the focus is, which is not enough here. A modal window
// (a message, a prompt, the progress window) blocks the main window's own key presses at
// once, while the window manager hands it the activation only a moment later, in which a
// shortcut of the main window still matches. (During long work the dialog's dispatch
// refuses the command itself.)
bool CExDlgWindow::takesCommands() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return isActiveWindow() && (modal == nullptr || modal == this);
}
