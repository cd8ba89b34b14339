// Runs property cases through the real dialog: `property-test FIRST COUNT [show]` runs the
// seeds FIRST to FIRST + COUNT - 1, prints each failing case with a script that shows it
// (with show, every case), and ends with "N passed, N failed, N cut short". A case is cut
// short when its FAT test disk stops answering (fusefat can spin for ever once a rename
// changed only letter case); it fails nothing, but says nothing of the program either.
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
    HungDiskWatch watch;
    std::uint64_t passed = 0;
    std::uint64_t failed = 0;
    std::uint64_t cutShort = 0;
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        const CaseOutcome outcome = RunPropertyCase(seed, watch, argc == 4);
        if (outcome.passed) {
            ++passed;
            std::cout << outcome.report;
        } else if (outcome.cutShort) {
            ++cutShort;
            std::cout << "CUT SHORT " << outcome.report << std::flush;
        } else {
            ++failed;
            std::cout << "FAILED " << outcome.report << std::endl;
        }
    }
    std::cout << passed << " passed, " << failed << " failed, " << cutShort << " cut short" << std::endl;
    return failed == 0 ? 0 : 1;
}
