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
    int passed = 0;
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        if (const std::optional<ScriptError> failure = RunScenarioFile(argv[i])) {
            std::cout << "FAILED " << argv[i] << ":" << failure->line << ": " << failure->message << std::endl;
            ++failed;
        } else {
            std::cout << "ok " << argv[i] << std::endl;
            ++passed;
        }
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
