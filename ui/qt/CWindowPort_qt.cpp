#include "dialog/CExDlg.h"
#include "dialog/CWindowPort.h"
#include "ui/qt/CStringPromptDlg.h"
#include "ui/qt/ChosenFiles.h"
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

std::string CWindowPort::GetItemText(int nID) const
{
    QWidget* control = m_dlg.GetDlgItem(nID);
    if (const auto* edit = qobject_cast<QLineEdit*>(control))
        return Bytes(edit->text());
    if (const auto* label = qobject_cast<QLabel*>(control))
        return Bytes(label->text());
    return Bytes(ControlAs<QAbstractButton>(control, nID)->text());
}

void CWindowPort::SetItemText(int nID, const std::string& strText)
{
    QWidget* control = m_dlg.GetDlgItem(nID);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(Text(strText));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(Text(strText));
    else
        ControlAs<QAbstractButton>(control, nID)->setText(Text(strText));
}

void CWindowPort::EnableItem(int nID, bool bEnable)
{
    m_dlg.GetDlgItem(nID)->setEnabled(bEnable);
}

bool CWindowPort::HasItem(int nID) const
{
    return m_dlg.GetDlgItem(nID) != nullptr;
}

DLGRECT CWindowPort::GetItemRect(int nID) const
{
    const QRect r = m_dlg.GetDlgItem(nID)->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void CWindowPort::MoveItem(int nID, const DLGRECT& rc)
{
    m_dlg.GetDlgItem(nID)->setGeometry(rc.x, rc.y, rc.cx, rc.cy);
}

DialogResult CWindowPort::ShowMessage(const std::string& strText, MessageIcon icon, MessageButtons buttons) const
{
    return ShowMessageBox(&m_dlg, Text(strText), icon, buttons);
}

std::optional<std::string> CWindowPort::AskString(const std::string& strPrompt) const
{
    return AskStringWithPrompt(&m_dlg, strPrompt);
}

std::optional<CHOSENFILES> CWindowPort::ChooseFiles() const
{
    QFileDialog dialog(&m_dlg);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setFilter(dialog.filter() | QDir::Hidden | QDir::System);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    CHOSENFILES chosen;
    for (const QString& file : dialog.selectedFiles()) {
        DiskPath path = DiskPathOf(file);
        if (path.ambiguous)
            chosen.unclearNames.push_back(Bytes(QFileInfo(file).fileName()));
        else
            chosen.paths.push_back(std::move(path.bytes));
    }
    return chosen;
}

bool CWindowPort::LongWorkRuns() const
{
    return LongWork::runsIn(&m_dlg);
}

LongWork* CWindowPort::BeginLongWork(LongWorkKind kind, int nTotal)
{
    return new LongWork(&m_dlg, kind == LongWorkKind::Pass ? LongWork::Kind::Pass : LongWork::Kind::Walk, nTotal);
}

bool CWindowPort::StepLongWork(LongWork* pWork, int nDone, std::string_view current)
{
    return pWork->step(nDone, current);
}

int CWindowPort::LongWorkHandled(const LongWork* pWork) const
{
    return pWork->handled();
}

void CWindowPort::SetBeforeServe(LongWork* pWork, std::function<void()> beforeServe)
{
    pWork->setBeforeServe(std::move(beforeServe));
}

void CWindowPort::EndLongWork(LongWork* pWork)
{
    delete pWork;
}
