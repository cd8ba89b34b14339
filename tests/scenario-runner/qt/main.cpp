#include "LanguageHelp.h"
#include "ScenarioRun.h"
#include "ScriptKinds.h"
#include "support/OwnHome.h"
#include <QApplication>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Before the application object, so that the help needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::cout << LanguageHelp();
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--neutral") == 0)
        return PrintScriptKinds(std::vector<std::string>(argv + 2, argv + argc), std::cout);
    const OwnHome home;
    QApplication app(argc, argv);
    // The main dialog ends in every file; that must not end the runner.
    app.setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::cerr << "usage: scenario-runner FILE...\n       scenario-runner --neutral FILE...\n       "
                     "scenario-runner --help\n";
        return 2;
    }
    return RunScenarioFiles(std::vector<std::string>(argv + 1, argv + argc), std::cout);
}
