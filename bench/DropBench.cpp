// Dropping a folder of nested sub-folders on an empty dialog, until the preview is
// done, against a bare recursive read of the same folders that puts each folder's
// names in the same natural order as the list does.
#include "BenchSupport.h"
#include "core/NaturalSort.h"
#include "dialog/resource.h"
#include <algorithm>
#include <dirent.h>
#include <string>
#include <utility>
#include <vector>

namespace {
int WalkFolder(const std::string& dir)
{
    std::vector<std::pair<std::string, bool>> entries; // name, is a folder
    DIR* d = opendir(dir.c_str());
    if (!d)
        return 0;
    while (const dirent* e = readdir(d)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..")
            entries.emplace_back(e->d_name, e->d_type == DT_DIR);
    }
    closedir(d);
    SortNaturally(entries, [](const auto& entry) -> const std::string& { return entry.first; });
    int files = 0;
    for (const auto& [name, folder] : entries)
        files += folder ? WalkFolder(dir + "/" + name) : 1;
    return files;
}

void WalkTree(benchmark::State& state)
{
    const BenchTree& tree = SharedTree(static_cast<int>(state.range(0)));
    const double seconds = TimeIterations(state, [&] { benchmark::DoNotOptimize(WalkFolder(tree.root)); });
    RecordBaseline(state, "WalkTree/" + std::to_string(state.range(0)), seconds);
}

void DropTree(benchmark::State& state)
{
    const BenchTree& tree = SharedTree(static_cast<int>(state.range(0)));
    DialogDriver driver;
    driver.setFormat("IMG %counter1.6");
    double stall = 0;
    const double seconds = TimeIterations(
        state,
        [&] {
            driver.click(IDC_CLEAR);
            driver.settle();
        },
        [&] {
            StallMeter meter;
            driver.drop({tree.root});
            stall = std::max(stall, meter.longestMs());
            driver.settle();
        });
    ReportRatio(state, "WalkTree/" + std::to_string(state.range(0)), seconds);
    state.counters["stall_ms"] = stall;
}
} // namespace

BENCHMARK(WalkTree)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DropTree)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
