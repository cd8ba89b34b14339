// One expansion of a pasted format of wide counters, by the format's length in bytes:
// the time should grow with the length, not with its square.
#include "BenchSupport.h"
#include "core/format/ApplyCounters.h"
#include <string>

namespace {
// Counters 512 digits wide, one after another, up to `bytes` bytes of format.
std::string WideCounterFormat(std::size_t bytes)
{
    std::string format;
    for (int i = 0; format.size() < bytes; ++i)
        format += "%counter" + std::to_string(i) + ".512_";
    format.resize(bytes);
    return format;
}

void ApplyCountersWide(benchmark::State& state)
{
    const std::string format = WideCounterFormat(static_cast<std::size_t>(state.range(0)));
    std::string name;
    TimeIterations(
        state, [&] { name = format; }, [&] { ApplyCounters(7, name); });
    benchmark::DoNotOptimize(name.data());
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(ApplyCountersWide)
    ->Arg(4096)
    ->Arg(8192)
    ->Arg(16384)
    ->Arg(32768)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
