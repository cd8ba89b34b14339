// Runs property cases through the real dialog: `property-test FIRST COUNT [show]` runs the
// seeds FIRST to FIRST + COUNT - 1, prints each failing case with a script that shows it
// (with show, every case), and ends with "N passed, N failed".
#include "PropertyCase.h"
#include "support/OwnHome.h"
#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char* argv[])
{
    const OwnHome home;
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "show")) {
        std::cerr << "usage: property-test FIRST-SEED COUNT [show]\n";
        return 2;
    }
    const std::uint64_t first = std::strtoull(argv[1], nullptr, 10);
    const std::uint64_t count = std::strtoull(argv[2], nullptr, 10);
    std::uint64_t passed = 0;
    std::uint64_t failed = 0;
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        const CaseOutcome outcome = RunPropertyCase(seed, argc == 4);
        if (outcome.passed) {
            ++passed;
            std::cout << outcome.report;
            continue;
        }
        ++failed;
        std::cout << "FAILED " << outcome.report << std::endl;
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 ? 0 : 1;
}
