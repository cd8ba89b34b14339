#include "app/CExApp.h"
#include "maindlg/CExDlg.h"

bool CExApp::InitInstance()
{
    CExDlg dlg;
    dlg.DoModal();
    return false;
}
