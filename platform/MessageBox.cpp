/*
 * Shows a modal Qt message box titled with the program's file name, and turns the button pressed
 * into a DialogResult.
 */
#include "platform/MessageBox.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

QString applicationName()
{
    // Only the last suffix is dropped: tool.v2.exe gives tool.v2.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

int MessageBox(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information, applicationName(),
                    text, QMessageBox::NoButton, parent);
    // Otherwise Qt could take text that looks like HTML for markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        // The result is not looked at: closing the box in another way also counts as IDOK.
        box.exec();
        return IDOK;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDCANCEL;
    }
}
