#include "app/CExApp.h"
#include "dialog/CExDlg.h"

bool CExApp::InitInstance()
{
    CExDlg dlg;
    if (!m_Paths.empty())
        dlg.OnDropFiles(m_Paths);
    dlg.DoModal();
    return false;
}
