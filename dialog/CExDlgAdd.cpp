#include "core/fs/FileSystem.h"
#include "core/listing/FolderCache.h"
#include "core/text/NaturalOrder.h"
#include "core/text/PathText.h"
#include "dialog/CExDlg.h"
#include "dialog/CListCtrl.h"

namespace {
// What the entry chosen in the file dialog is, looked at in the folder its record names;
// the name becomes the folder's own spelling of it. Nothing when that spelling cannot be
// found: the name may be a second spelling of a listed file.
std::optional<EntryStamp> LookAtChosen(FolderCache& folders, const FolderRef& folder, std::string& name)
{
    EntryInfo entry;
    if (!folders.handle().valid() || LookAtEntry(folders.handle(), name, entry) != FsCause::None)
        return EntryStamp{};
    std::optional<std::string> spelt = folders.spellings().spellingOf(folders.handle(), name, entry);
    if (!spelt)
        return std::nullopt;
    name = std::move(*spelt);
    return StampIn(folder, entry);
}
} // namespace

// A drop that is stopped adds nothing at all: the list, the records and the status stay
// as they were before it.
void CExDlg::OnDropFiles(const std::vector<std::string>& paths)
{
    const CListCtrl::CUpdate update(m_List);
    const AddedSince before{m_Files.mark(), m_List.GetItemCount()};
    {
        CLongWork work(m_Port, LongWorkKind::Walk);
        int found = 0;
        FolderWalk walk(
            [&](const FolderRef& folder, std::string name, const EntryStamp& stamp) {
                AddFile(folder, std::move(name), stamp);
                return work.Step(++found, folder.path());
            },
            [&](const std::string& folder) { return work.Step(found, folder); });
        for (const std::string& path : paths) {
            if (!AddPath(path, walk)) {
                TakeBack(before);
                return;
            }
        }
    }
    // The walk has ended, so the preview runs as any refresh does.
    OnChangeFormat();
}

// Adds the file at path, or every file beneath it when it is a folder; the walk of one
// drop enters each folder once. False once the walk was stopped.
bool CExDlg::AddPath(std::string path, FolderWalk& walk)
{
    return walk.Walk(std::move(path));
}

void CExDlg::TakeBack(const AddedSince& before)
{
    m_Files.removeFrom(before.records);
    m_List.DeleteItemsFrom(before.rows);
}

void CExDlg::OnAdd()
{
    std::optional<CHOSENFILES> chosen = m_Port.ChooseFiles();
    if (!chosen)
        return;

    std::vector<std::string>& files = chosen->paths;
    SortNaturally(files, [](const std::string& path) -> const std::string& { return path; });

    const CListCtrl::CUpdate update(m_List);
    const AddedSince before{m_Files.mark(), m_List.GetItemCount()};
    {
        CLongWork work(m_Port, LongWorkKind::Walk);
        FolderCache folders;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::size_t nameStart = NameStart(files[i]);
            const FolderRef& folder = folders.folderOf(files[i].substr(0, nameStart));
            // As in a drop, a file whose folder is there but cannot be looked at is left out.
            if (!folder.unseen()) {
                std::string name = files[i].substr(nameStart);
                if (const std::optional<EntryStamp> stamp = LookAtChosen(folders, folder, name))
                    AddFile(folder, std::move(name), *stamp);
            }
            if (!work.Step(static_cast<int>(i + 1), files[i])) {
                TakeBack(before);
                return;
            }
        }
    }
    OnChangeFormat();
    if (!chosen->unclearNames.empty())
        ReportLookAlikes(chosen->unclearNames);
}

// Names that are not valid UTF-8 reach us from the file dialog as text, in which several
// names of one folder can read the same. Listing one of them might rename a file the
// person never chose, so none is listed.
void CExDlg::ReportLookAlikes(const std::vector<std::string>& names)
{
    std::string text = "These files were not added: their folder holds other names that look the same, and the "
                       "file dialog cannot tell which one was chosen. Drop them on the window instead.\n";
    for (const std::string& name : names)
        text += "\n" + name;
    m_Port.ShowMessage(text, MessageIcon::Error, MessageButtons::Ok);
}
