/*
 * Runs each scenario file named on the command line in one process, going on after a failure, and
 * prints a line per file and a tally. The exit status is 0 when all passed, 1 when one failed and
 * 2 without files.
 */
#include "ScenarioRun.h"
#include <QApplication>
#include <iostream>

int main(int argc, char* argv[])
{
    // Comes before argc is read because QApplication removes the options it recognises, such as
    // -platform, from argc and argv.
    QApplication app(argc, argv);
    // The main dialog ends in every file; that must not end the runner.
    app.setQuitOnLastWindowClosed(false);
    if (argc < 2) {
        std::cerr << "usage: scenario-runner FILE...\n";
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
