// One keystroke in the format box over N rows, against the least such a keystroke can
// cost: expanding the format for every row and hashing the names; and a keystroke over a
// million rows against one over a thousand, which shows what the view's share grows by.
#include "BenchSupport.h"
#include "core/format/ApplyCounters.h"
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

// A keystroke that changes the format to `format`, over n rows, until the view has caught up.
double TimeKeystrokes(benchmark::State& state, const std::string& format)
{
    const int n = static_cast<int>(state.range(0));
    DialogDriver driver;
    driver.drop(MissingPaths(n));
    driver.settle();
    return TimeIterations(
        state,
        [&] {
            driver.setFormat(format);
            driver.settle();
        },
        [&] {
            driver.setFormat(format + "x");
            driver.settle();
        });
}

// The keystroke over a thousand rows is the baseline of the same keystroke over more.
void CompareWithThousandRows(benchmark::State& state, const std::string& name, double seconds)
{
    if (state.range(0) == 1000)
        RecordBaseline(state, name + "/1000", seconds);
    else
        ReportRatio(state, name + "/1000", seconds, "of_1000");
}

void FormatKeystroke(benchmark::State& state)
{
    const double seconds = TimeKeystrokes(state, kFormat);
    ReportRatio(state, "FormatLowerBound/" + std::to_string(state.range(0)), seconds);
    CompareWithThousandRows(state, "FormatKeystroke", seconds);
}

// Without a counter every name is the same, so the verdict rests on folders and extensions.
void FormatKeystrokeNoCounter(benchmark::State& state)
{
    CompareWithThousandRows(state, "FormatKeystrokeNoCounter", TimeKeystrokes(state, "Photo %s"));
}
} // namespace

BENCHMARK(FormatLowerBound)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FormatKeystroke)->Arg(1000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FormatKeystrokeNoCounter)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
