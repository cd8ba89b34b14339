/*
 * Runs one modal dialog over a window memory that is declared first and so outlives it.
 */
#include "app/CExApp.h"
#include "dialog/CExDlg.h"

bool CExApp::InitInstance()
{
    CWindowMemory memory(CWindowMemory::UsualPlace());
    CExDlg dlg(&memory);
    if (!m_Paths.empty())
        dlg.OnDropFiles(m_Paths);
    dlg.DoModal();
    return false;
}
