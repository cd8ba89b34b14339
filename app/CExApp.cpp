#include "app/CExApp.h"
#include "dialog/CExDlg.h"
#include "ui/qt/CSettingsWindowMemory.h"

bool CExApp::InitInstance()
{
    CSettingsWindowMemory memory;
    CExDlg dlg(&memory);
    if (!m_Paths.empty())
        dlg.OnDropFiles(m_Paths);
    dlg.DoModal();
    return false;
}
