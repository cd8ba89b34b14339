#include "core/HeapTuning.h"
#include "support/OwnHome.h"
#include <QApplication>
#include <benchmark/benchmark.h>

// The dialog benchmarks need a QApplication, on the offscreen platform unless told
// otherwise, and the heap set up as the program sets it up.
int main(int argc, char** argv)
{
    TuneHeapForLargeLists();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const OwnHome home;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
