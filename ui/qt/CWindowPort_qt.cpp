/*
 * Carries the dialog's requests over to its Qt window and hands the results back in plain types:
 * bytes for text, pixels for sizes and rectangles, an empty optional for a cancelled question.
 * CreateFromTemplate has to run first, since it makes the window that later calls reach through
 * m_pWindow. Controls are addressed by their template id and looked up again at each use. Once
 * events and shortcuts are connected, RunModal holds control until the dialog ends.
 */
#include "dialog/CListCtrl.h"
#include "dialog/CWindowPort.h"
#include "dialog/resource.h"
#include "res/MainIcon.h"
#include "ui/qt/CExDlgWindow.h"
#include "ui/qt/CStringPromptDlg.h"
#include "ui/qt/ChosenFiles.h"
#include "ui/qt/DialogTemplate.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/LongWork.h"
#include "ui/qt/MessageBox.h"
#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace {
QString Text(const std::string& bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string Bytes(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}
} // namespace

CWindowPort::CWindowPort(CExDlg& dlg) : m_dlg(dlg) {}

// Defined where CExDlgWindow is a complete type, which unique_ptr needs to delete the window.
CWindowPort::~CWindowPort() = default;

void CWindowPort::CreateFromTemplate(const char* pszCaption, DLGSIZE sizeDu, std::span<const ControlTemplate> controls,
                                     CListCtrl& list)
{
    // The window's constructor passes the view to createControls, which makes it a child of the
    // window where the template has its ListView entry; from then on the window deletes it.
    auto* view = new ListCtrl(list);
    m_pWindow = std::make_unique<CExDlgWindow>(m_dlg, *this, QString::fromUtf8(pszCaption), sizeDu, controls, view);
    list.GetPort().Attach(view);
}

void CWindowPort::SetIcon(int nIconID)
{
    // The program has one icon.
    if (nIconID == IDI_MAIN)
        m_pWindow->setWindowIcon(MainIcon());
}

// Meant to be called once: a second call with the same table would connect each signal again, and
// one click would run its handler twice.
void CWindowPort::ConnectEvents(std::span<const EventEntry> events)
{
    m_pWindow->connectEvents(events);
}

// Also for one call only: two equal shortcuts in the same scope are ambiguous to Qt, and then
// neither one is activated.
void CWindowPort::ConnectShortcuts(std::span<const ShortcutEntry> shortcuts)
{
    m_pWindow->connectShortcuts(shortcuts);
}

void CWindowPort::InitAccessibility()
{
    m_pWindow->initAccessibility();
}

DialogResult CWindowPort::RunModal()
{
    return m_pWindow->exec() == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
}

DLGSIZE CWindowPort::GetClientSize() const
{
    return {m_pWindow->width(), m_pWindow->height()};
}

void CWindowPort::SetClientSize(DLGSIZE size)
{
    m_pWindow->resize(size.cx, size.cy);
}

// Adds the maximized flag to the state without showing the window. The placement at first show
// leaves a maximized window alone.
void CWindowPort::OpenMaximized()
{
    m_pWindow->setWindowState(m_pWindow->windowState() | Qt::WindowMaximized);
}

WINDOWPLACE CWindowPort::GetWindowPlace() const
{
    // pos() is the frame's corner, while width() and height() leave the frame out. So the point
    // fits PlaceWindow and the size fits SetClientSize.
    const QPoint frame = m_pWindow->pos();
    return {{m_pWindow->width(), m_pWindow->height()},
            {frame.x(), frame.y()},
            m_pWindow->isMaximized(),
            m_pWindow->isMinimized()};
}

// Call it before the window is shown, because the placement is triggered by the first show event.
void CWindowPort::PlaceWindow(std::optional<DLGPOINT> ptFrame)
{
    m_pWindow->place(ptFrame ? std::optional<QPoint>(QPoint(ptFrame->x, ptFrame->y)) : std::nullopt);
}

// An id without a control fails both casts and ends the program in ControlAs.
std::string CWindowPort::GetItemText(int nID) const
{
    QWidget* control = m_pWindow->control(nID);
    if (const auto* edit = qobject_cast<QLineEdit*>(control))
        return Bytes(edit->text());
    if (const auto* label = qobject_cast<QLabel*>(control))
        return Bytes(label->text());
    return Bytes(ControlAs<QAbstractButton>(control, nID)->text());
}

void CWindowPort::SetItemText(int nID, const std::string& strText)
{
    QWidget* control = m_pWindow->control(nID);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(Text(strText));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(Text(strText));
    else
        ControlAs<QAbstractButton>(control, nID)->setText(Text(strText));
}

void CWindowPort::EnableItem(int nID, bool bEnable)
{
    m_pWindow->control(nID)->setEnabled(bEnable);
}

// EnableItem, GetItemRect and MoveItem need an id for which this is true.
bool CWindowPort::HasItem(int nID) const
{
    return m_pWindow->control(nID) != nullptr;
}

DLGRECT CWindowPort::GetItemRect(int nID) const
{
    const QRect r = m_pWindow->control(nID)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void CWindowPort::MoveItem(int nID, const DLGRECT& rc)
{
    m_pWindow->control(nID)->setGeometry(rc.x, rc.y, rc.cx, rc.cy);
}

DialogResult CWindowPort::ShowMessage(const std::string& strText, MessageIcon icon, MessageButtons buttons) const
{
    return ShowMessageBox(m_pWindow.get(), Text(strText), icon, buttons);
}

std::optional<std::string> CWindowPort::AskString(const std::string& strPrompt) const
{
    return AskStringWithPrompt(m_pWindow.get(), strPrompt);
}

std::optional<CHOSENFILES> CWindowPort::ChooseFiles() const
{
    QFileDialog dialog(m_pWindow.get());
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // A chosen symbolic link is returned as its own path, not as its target's.
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setFilter(dialog.filter() | QDir::Hidden | QDir::System);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    CHOSENFILES chosen;
    for (const QString& file : dialog.selectedFiles()) {
        // A name that several entries on disk read as cannot be tied to one file, so only the name
        // is reported. Three chosen files with one such name give two paths and one unclear name.
        // If all are unclear, the result is still a value with empty paths, unlike a cancel.
        DiskPath path = DiskPathOf(file);
        if (path.ambiguous)
            chosen.unclearNames.push_back(Bytes(QFileInfo(file).fileName()));
        else
            chosen.paths.push_back(std::move(path.bytes));
    }
    return chosen;
}

std::unique_ptr<ToolkitLongWork> CWindowPort::MakeLongWork(LongWorkKind kind, int nTotal)
{
    return std::make_unique<LongWork>(m_pWindow.get(),
                                      kind == LongWorkKind::Pass ? LongWork::Kind::Pass : LongWork::Kind::Walk, nTotal);
}
