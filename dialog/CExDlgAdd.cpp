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
    FolderSet walked;
    for (const std::string& path : paths)
        AddPath(path, walked);
    OnChangeFormat();
}

// Adds the file at path, or every file beneath it when it is a folder (links to
// folders included). A path that cannot be looked at is taken for a file, unless it is
// known to be a folder.
void CExDlg::AddPath(std::string path, FolderSet& walked, EntryKind kind)
{
    if (kind == EntryKind::File) {
        AddFile(std::move(path));
        return;
    }
    FolderIdentity id{};
    if (!StatDirectory(path, id)) {
        // A folder whose stat failed is left out: listed as a file, a rename would move
        // it with every file beneath it.
        if (kind != EntryKind::Directory && !IsFolderEntry(path))
            AddFile(std::move(path));
        return;
    }
    if (walked.insert({id.dev, id.ino}).second)
        AddDirectory(std::move(path), walked);
}

// Hands every entry of the folder to AddPath, in the order the directory read gives
// them, so each sub-folder is walked where its entry comes.
void CExDlg::AddDirectory(std::string path, FolderSet& walked)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    for (DirectoryEntry& entry : ReadDirectory(path))
        AddPath(path + entry.name, walked, entry.kind);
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
