/*
 * Runs the start-up steps in order: parse, answer or refuse, report missing paths, then open the
 * dialog. Help, version and usage errors return before StartApplication, so they work without a
 * display.
 */
#include "app/CExApp.h"
#include "app/CommandLine.h"
#include "app/StartApplication.h"
#include "core/HeapTuning.h"
#include <filesystem>
#include <iostream>

int main(int argc, char* argv[])
{
    std::error_code ec;
    const std::string cwd = std::filesystem::current_path(ec).string();
    // An empty cwd tells the parser that relative paths cannot be resolved.
    CommandLine cmd = ParseCommandLine({argv + 1, argv + argc}, ec ? std::string() : cwd);
    switch (cmd.action) {
    case CommandLine::Action::Help:
        std::cout << UsageText();
        return 0;
    case CommandLine::Action::Version:
        std::cout << VersionText();
        return 0;
    case CommandLine::Action::UsageError:
        std::cerr << "quillfold: " << cmd.error << "\n" << UsageText();
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    SetAsideMissing(cmd);
    for (const std::string& arg : cmd.notFound)
        std::cerr << NotFoundText(arg);
    TuneHeapForLargeLists();
    // Declared before theApp because widgets need a living QApplication.
    const auto app = StartApplication(argv[0]);
    CExApp theApp(cmd.paths);
    theApp.InitInstance();
    return 0;
}
