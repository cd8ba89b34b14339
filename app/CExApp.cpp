#include "app/CExApp.h"
#include "dialog/CExDlg.h"

bool CExApp::InitInstance()
{
    CExDlg dlg;
    dlg.DoModal();
    return false;
}
