#include "core/listing/FileRecord.h"
#include "core/text/PathText.h"
#include "dialog/CExDlg.h"
#include "dialog/CListCtrl.h"

// Lists the file of this name in this folder (looked at already), unless its directory
// entry is listed already. Leaves the Format column for the caller's next preview.
void CExDlg::AddFile(const FolderRef& folder, std::string fileName, const EntryStamp& stamp)
{
    const bool trailingDot = !fileName.empty() && fileName.back() == '.';
    std::string noFolder;
    std::string name;
    std::string ext;
    SplitPath(std::move(fileName), noFolder, name, ext);
    const int id = m_Files.nextId();
    // Made whole in one step: a drop of a hundred thousand files builds as many records.
    FILESTRUCT rec{.strDir = folder,
                   .strName = name,
                   .strExt = std::move(ext),
                   .strNewName = {},
                   .strOrigName = std::move(name),
                   .nID = id,
                   .bTrailingDot = trailingDot,
                   .nNewNameRun = 0,
                   .stEntry = stamp};
    if (!m_Files.appendUnlessListed(std::move(rec)))
        return;

    // The row draws its File Name and Original Name cells from the record; its Format
    // cell stays empty until the caller's preview.
    m_List.AppendItem(id);
}

// Returns the index in m_Files of the row's record.
int CExDlg::FindFileIndex(int nItem) const
{
    return m_Files.indexOfId(m_List.GetItemData(nItem));
}

void CExDlg::UpdateItemName(int nItem)
{
    m_List.ItemChanged(nItem);
}
