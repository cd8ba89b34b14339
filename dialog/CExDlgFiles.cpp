#include "core/FileRecord.h"
#include "core/SplitPath.h"
#include "dialog/CExDlg.h"
#include "platform/ListCtrl.h"

// Lists the file at path, unless its directory entry is listed already. Leaves the
// Format column for the caller's next preview.
void CExDlg::AddFile(std::string path)
{
    std::string dir, name, ext;
    SplitPath(path, dir, name, ext);
    AddFile(std::move(path), FolderRef::LookUp(std::move(dir)));
}

// The same, for a file whose folder the caller has looked at already.
void CExDlg::AddFile(std::string path, const FolderRef& folder)
{
    FILESTRUCT rec;
    std::string dir;
    rec.bTrailingDot = !path.empty() && path.back() == '.';
    SplitPath(std::move(path), dir, rec.strName, rec.strExt);
    rec.strDir = folder;
    rec.strOrigName = rec.strName;
    rec.nID = m_Files.nextId();
    if (m_Files.containsEntry(rec))
        return;

    // The row draws its File Name and Original Name cells from the record; its Format
    // cell stays empty until the caller's preview.
    const int id = rec.nID;
    m_Files.append(std::move(rec));
    const int r = m_List->itemCount();
    m_List->insertItem(r);
    m_List->setItemData(r, id);
}

// Returns the index in m_Files of the row's record, or -1.
int CExDlg::FindFileIndex(int nItem) const
{
    return m_Files.indexOfId(m_List->itemData(nItem));
}

void CExDlg::UpdateItemName(int nItem)
{
    const int i = FindFileIndex(nItem);
    if (i < 0)
        return;
    m_List->setItemText(nItem, 0, DottedName(m_Files[i].strName, m_Files[i].strExt));
}
