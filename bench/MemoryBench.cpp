// Resident memory per listed file, beyond the bytes of the file's own path.
#include "BenchSupport.h"

namespace {
void ListMemory(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::string> paths = MissingPaths(n);
        double nameBytes = 0;
        for (const std::string& path : paths)
            nameBytes += static_cast<double>(path.size());
        // A new dialog for each pass, so no rows or buffers of an earlier list are reused.
        DialogDriver driver;
        driver.setFormat("IMG %counter1.6");
        driver.settle();
        // Read after the window is shown and settled, so its own cost is already in the starting
        // figure.
        const long before = ResidentBytes();
        driver.drop(paths);
        paths.clear();
        paths.shrink_to_fit();
        driver.settle();
        const long after = ResidentBytes();
        state.counters["bytes_per_file"] = (static_cast<double>(after - before) - nameBytes) / n;
        state.counters["rss_MiB"] = static_cast<double>(after) / (1 << 20);
    }
}
} // namespace

// One pass is enough, as each would overwrite the counters. The counters are the result here; the
// time shown also includes making the paths and the dialog.
BENCHMARK(ListMemory)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
