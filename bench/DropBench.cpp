// Dropping a folder of nested sub-folders on an empty dialog, until the preview is
// done, against a bare recursive read of the same folders that makes the same system
// calls and puts each folder's names in the same natural order as the list does.
#include "BenchSupport.h"
#include "core/text/NaturalOrder.h"
#include "dialog/resource.h"
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
using Stat = struct stat;

// The drop's own system calls: the folder opened from its parent without following
// links and checked with fstat, every entry looked at with fstatat.
int WalkFolder(int dir)
{
    std::vector<std::pair<std::string, Stat>> entries;
    const int readFd = openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = readFd < 0 ? nullptr : fdopendir(readFd);
    if (!d)
        return 0;
    while (const dirent* e = readdir(d)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..")
            entries.emplace_back(e->d_name, Stat{});
    }
    closedir(d);
    SortNaturally(entries, [](const auto& entry) -> const std::string& { return entry.first; });
    int files = 0;
    for (auto& [name, st] : entries) {
        if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (!S_ISDIR(st.st_mode)) {
            ++files;
            continue;
        }
        const int child = openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat opened {};
        if (child >= 0 && fstat(child, &opened) == 0 && opened.st_ino == st.st_ino)
            files += WalkFolder(child);
        if (child >= 0)
            close(child);
    }
    return files;
}

int WalkFolder(const std::string& path)
{
    const int dir = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int files = dir < 0 ? 0 : WalkFolder(dir);
    if (dir >= 0)
        close(dir);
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
