#include "FileDialogAnswer.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The parts of Qt's own file dialog a person uses, by the object names Qt gives them.
struct FileDialogParts {
    QLineEdit* nameBox = nullptr;
    QAbstractItemView* fileList = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

FileDialogParts PartsOf(QFileDialog& dialog)
{
    return {dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
            dialog.findChild<QAbstractItemView*>(QStringLiteral("listView")),
            dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))};
}

std::string QuotedPaths(const QStringList& paths)
{
    std::vector<std::string> words;
    for (const QString& path : paths)
        words.push_back(path.toStdString());
    return QuotedList(words);
}

} // namespace

Problem ConfirmFiles(QFileDialog& dialog, const QString& directory, const QStringList& paths)
{
    const FileDialogParts parts = PartsOf(dialog);
    QAbstractButton* open = parts.buttons ? parts.buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!parts.nameBox || !parts.fileList || !open)
        return Mismatch("Qt's widget file dialog with a file name box, a file list and Open", "another dialog");
    for (const QString& path : paths) {
        if (path.contains(u'"'))
            return Mismatch("paths the file name box can hold", "a double quote in " + path.toStdString());
    }
    dialog.setDirectory(directory);
    // While the name box lacks the focus, the dialog rewrites it with the bare names of
    // the entries it selects, which loses every folder but the current one. A person
    // clicks into the box first.
    QApplication::setActiveWindow(&dialog);
    parts.nameBox->setFocus(Qt::MouseFocusReason);
    if (!parts.nameBox->hasFocus())
        return Mismatch("the file name box to take the focus", "it refused");
    parts.nameBox->setText(u'"' + paths.join(QStringLiteral("\" \"")) + u'"');
    // Typed names select their entries in the file list, and a selection there wins over
    // the typed names, in the list's sorted order once the folder is read. Without it the
    // dialog confirms the typed names in the order they were typed.
    parts.fileList->selectionModel()->clearSelection();
    if (dialog.selectedFiles() != paths)
        return Mismatch("the file dialog to confirm " + QuotedPaths(paths), QuotedPaths(dialog.selectedFiles()));
    if (!open->isEnabled())
        return Mismatch("Open enabled for " + QuotedPaths(paths), "it disabled");
    open->click();
    if (dialog.isVisible())
        return Mismatch("the file dialog to close on Open", "it still open");
    return std::nullopt;
}

void CancelFileDialog(QFileDialog& dialog)
{
    const FileDialogParts parts = PartsOf(dialog);
    if (QAbstractButton* cancel = parts.buttons ? parts.buttons->button(QDialogButtonBox::Cancel) : nullptr)
        cancel->click();
    else
        dialog.reject();
}
