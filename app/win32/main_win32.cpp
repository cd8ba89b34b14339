#include "app/win32/CommandLine_win32.h"
#include "dialog/CExDlg.h"
// windows.h first: the other Win32 headers build on it.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

// The program on Windows: every argument is a path (as Explorer's Send To passes them),
// added to the list as one drop before the window shows.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    // The file dialog and the accessibility names are COM objects of this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    {
        std::vector<std::string> paths = PathsFromCommandLine(GetCommandLineW());
        const std::vector<std::string> missing = SetAsideMissing(paths);
        CWindowMemory memory(CWindowMemory::UsualPlace());
        CExDlg dlg(&memory);
        // No console to print to: what names nothing is told in a box, as the window opens.
        if (!missing.empty()) {
            std::string text = "These were not found, so they are not listed:\n";
            for (const std::string& path : missing)
                text += "\n" + path;
            dlg.GetWindowPort().ShowMessage(text, MessageIcon::Error, MessageButtons::Ok);
        }
        if (!paths.empty())
            dlg.OnDropFiles(paths);
        dlg.DoModal();
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return 0;
}
