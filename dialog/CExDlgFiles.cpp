#include "core/FileRecord.h"
#include "core/SplitPath.h"
#include "dialog/CExDlg.h"
#include "platform/ListCtrl.h"

// Lists the file at path, unless the same directory, name and extension are listed
// already. Leaves the Format column for the caller's next preview.
void CExDlg::AddFile(std::string path)
{
    FILESTRUCT rec;
    SplitPath(std::move(path), rec.strDir, rec.strName, rec.strExt);
    rec.strOrigName = rec.strName;
    rec.nID = m_Files.nextId();
    if (m_Files.containsPath(rec))
        return;

    const int r = m_List->itemCount();
    m_List->insertItem(r, DottedName(rec.strName, rec.strExt));
    m_List->setItemText(r, 2, DottedName(rec.strOrigName, rec.strExt));
    m_List->setItemData(r, rec.nID);
    m_Files.append(std::move(rec));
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
