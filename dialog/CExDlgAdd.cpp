#include "dialog/CExDlg.h"
#include "platform/DropData.h"
#include "platform/ListCtrl.h"
#include "platform/MessageBox.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>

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

    const ListCtrl::Update update(*m_List);
    for (const QString& file : dialog.selectedFiles())
        AddFile(QFile::encodeName(file).toStdString());
    OnChangeFormat();
    if (m_Files.size() != static_cast<std::size_t>(m_List->itemCount()))
        ReportUnexpectedError("OnAdd");
}
