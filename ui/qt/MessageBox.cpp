#include "ui/qt/MessageBox.h"
#include <QMessageBox>

namespace {
// A box carries the program's name as the caption of the window it belongs to shows it,
// not the name of the program file.
QString CaptionFor(const QWidget* parent)
{
    return parent ? parent->window()->windowTitle() : QString();
}
} // namespace

DialogResult ShowMessageBox(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information, CaptionFor(parent),
                    text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return DialogResult::Ok;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return DialogResult::Yes;
    case QMessageBox::No:
        return DialogResult::No;
    default:
        return DialogResult::Cancel;
    }
}
