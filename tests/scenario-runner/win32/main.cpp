// The scenario runner on Windows: the same language and scripts, over the Win32 window.
#include "LanguageHelp.h"
#include "ScenarioRun.h"
#include "ScriptKinds.h"
#include "core/fs/win32/Win32Text.h"
#include "support/OwnHome.h"
#include <cstring>
#include <iostream>
#include <string>
#include <vector>
// windows.h first: the other Win32 headers build on it.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

// Script paths come as the system gives them, as UTF-16, and are kept as WTF-8 bytes.
int wmain(int argc, wchar_t* argv[])
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Narrow(argv[i]));
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << LanguageHelp();
        return 0;
    }
    if (!args.empty() && args[0] == "--neutral")
        return PrintScriptKinds(std::vector<std::string>(args.begin() + 1, args.end()), std::cout);
    if (args.empty()) {
        std::cerr << "usage: scenario-runner FILE...\n       scenario-runner --neutral FILE...\n       "
                     "scenario-runner --help\n";
        return 2;
    }
    const OwnHome home;
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const int status = RunScenarioFiles(args, std::cout);
    if (SUCCEEDED(com))
        CoUninitialize();
    return status;
}
