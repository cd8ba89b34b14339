// One keystroke in the format box over N rows, against the least such a keystroke can
// cost: expanding the format for every row and hashing the names.
#include "BenchSupport.h"
#include "naming/ApplyCounters.h"
#include <string>
#include <unordered_set>

namespace {
const std::string kFormat = "File %counter7.3 %s";

void FormatLowerBound(benchmark::State& state)
{
    const auto n = static_cast<std::int64_t>(state.range(0));
    std::string name;
    std::unordered_set<std::string> names;
    names.reserve(static_cast<std::size_t>(n));
    double seconds = 0;
    for (auto _ : state) {
        const double s = SecondsOf([&] {
            names.clear();
            for (std::int64_t row = 0; row < n; ++row) {
                name.assign(kFormat);
                name += 'x';
                ApplyCounters(row, name);
                names.insert(name);
            }
        });
        benchmark::DoNotOptimize(names.size());
        state.SetIterationTime(s);
        seconds += s;
    }
    RecordBaseline(state, "FormatLowerBound/" + std::to_string(n), seconds);
}

void FormatKeystroke(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    DialogDriver driver;
    driver.drop(MissingPaths(n));
    driver.settle();
    double seconds = 0;
    for (auto _ : state) {
        driver.setFormat(kFormat);
        driver.settle();
        const double s = SecondsOf([&] {
            driver.setFormat(kFormat + "x");
            driver.settle();
        });
        state.SetIterationTime(s);
        seconds += s;
    }
    ReportRatio(state, "FormatLowerBound/" + std::to_string(n), seconds);
}
} // namespace

BENCHMARK(FormatLowerBound)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FormatKeystroke)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
