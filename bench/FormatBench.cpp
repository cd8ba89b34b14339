// One keystroke in the format box over N rows, against the least such a keystroke can
// cost: expanding the format for every row and hashing the names.
#include "BenchSupport.h"
#include "core/ApplyCounters.h"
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
    const double seconds = TimeIterations(state, [&] {
        names.clear();
        for (std::int64_t row = 0; row < n; ++row) {
            name.assign(kFormat);
            name += 'x';
            ApplyCounters(row, name);
            names.insert(name);
        }
        benchmark::DoNotOptimize(names.size());
    });
    RecordBaseline(state, "FormatLowerBound/" + std::to_string(n), seconds);
}

void FormatKeystroke(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    DialogDriver driver;
    driver.drop(MissingPaths(n));
    driver.settle();
    const double seconds = TimeIterations(
        state,
        [&] {
            driver.setFormat(kFormat);
            driver.settle();
        },
        [&] {
            driver.setFormat(kFormat + "x");
            driver.settle();
        });
    ReportRatio(state, "FormatLowerBound/" + std::to_string(n), seconds);
}
} // namespace

BENCHMARK(FormatLowerBound)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FormatKeystroke)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
