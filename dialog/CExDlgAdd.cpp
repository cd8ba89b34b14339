#include "core/NaturalSort.h"
#include "dialog/CExDlg.h"
#include "platform/ChosenFiles.h"
#include "platform/DropData.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>

void CExDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (CarriesFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void CExDlg::dragMoveEvent(QDragMoveEvent* event)
{
    if (CarriesFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void CExDlg::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    OnDropFiles(DroppedPaths(*event->mimeData()));
}

void CExDlg::OnDropFiles(const std::vector<std::string>& paths)
{
    const ListCtrl::Update update(*m_List);
    FolderWalk walk([this](std::string file, const FolderRef& folder) { AddFile(std::move(file), folder); });
    for (const std::string& path : paths)
        AddPath(path, walk);
    OnChangeFormat();
}

// Adds the file at path, or every file beneath it when it is a folder; the walk of one
// drop enters each folder once.
void CExDlg::AddPath(std::string path, FolderWalk& walk)
{
    walk.Walk(std::move(path));
}

void CExDlg::OnAdd()
{
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setFilter(dialog.filter() | QDir::Hidden | QDir::System);
    if (dialog.exec() != QDialog::Accepted)
        return;

    std::vector<std::string> files;
    QStringList unclear;
    for (const QString& file : dialog.selectedFiles()) {
        DiskPath chosen = DiskPathOf(file);
        if (chosen.ambiguous)
            unclear.append(QFileInfo(file).fileName());
        else
            files.push_back(std::move(chosen.bytes));
    }
    SortNaturally(files, [](const std::string& path) -> const std::string& { return path; });

    const ListCtrl::Update update(*m_List);
    for (std::string& file : files)
        AddFile(std::move(file));
    OnChangeFormat();
    if (m_Files.size() != static_cast<std::size_t>(m_List->itemCount()))
        ReportUnexpectedError("OnAdd");
    if (!unclear.isEmpty())
        ReportLookAlikes(unclear);
}

// Names that are not valid UTF-8 reach us from the file dialog as text, in which several
// names of one folder can read the same. Listing one of them might rename a file the
// person never chose, so none is listed.
void CExDlg::ReportLookAlikes(const QStringList& names)
{
    MessageBox(this,
               QStringLiteral("These files were not added: their folder holds other names that look the same, and "
                              "the file dialog cannot tell which one was chosen. Drop them on the window instead.\n\n")
                   + names.join(u'\n'),
               MessageIcon::Error, MessageButtons::Ok);
}
