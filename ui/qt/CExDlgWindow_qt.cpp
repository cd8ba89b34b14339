#include "dialog/CExDlg.h"
#include "dialog/CExDlgTables.h"
#include "dialog/MainDialogTemplate.h"
#include "dialog/resource.h"
#include "res/MainIcon.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/LongWork.h"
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

CExDlg::CExDlg(CWindowMemory* pMemory) : QDialog(nullptr), m_hIcon(MainIcon()), m_pWindowMemory(pMemory)
{
    setWindowTitle(QStringLiteral("Quillfold"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setAcceptDrops(true);
    setSizeGripEnabled(false);
    auto* view = new ListCtrl;
    createControls(*this, kMainDialogControls, view);
    m_List.Attach(view);
    m_List.SetCellSource(this);
    resize(DialogUnits(font()).toPixels(kMainDialogSize));
    OnInitDialog();
}

// The controls go while the dialog is whole: the list draws its cells from it and the
// controls' signals reach its handlers, and the base class would destroy them only after
// this part of the dialog is gone.
CExDlg::~CExDlg()
{
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    qDeleteAll(controls);
}

int CExDlg::DoModal()
{
    return exec();
}

QWidget* CExDlg::GetDlgItem(int nID) const
{
    return findControl(*this, kMainDialogControls, nID);
}

void CExDlg::ConnectEventTable()
{
    for (const EventEntry& entry : kEventTable) {
        auto handler = [this, h = entry.handler] { (this->*h)(); };
        if (entry.code == Notification::Clicked)
            connect(DlgItem<QAbstractButton>(entry.nID), &QAbstractButton::clicked, this, handler);
        else
            connect(DlgItem<QLineEdit>(entry.nID), &QLineEdit::textChanged, this, handler);
    }
    connect(DlgItem<QAbstractButton>(IDCANCEL_BUTTON), &QAbstractButton::clicked, this, &QDialog::reject);
}

// Each key of the dialog's table becomes a shortcut of the list or of the window.
void CExDlg::InitKeyboard()
{
    for (const ShortcutEntry& entry : kShortcutTable) {
        const bool list = entry.scope == ShortcutScope::List;
        auto* shortcut =
            new QShortcut(QKeySequence(KeyOf(entry.key)), list ? static_cast<QWidget*>(m_List.GetView()) : this);
        shortcut->setContext(list ? Qt::WidgetShortcut : Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, entry] {
            if (TakesCommands(*this) && GetDlgItem(entry.nButtonID)->isEnabled())
                (this->*entry.handler)();
        });
    }
}
