// Rename then Restore of every listed file, without prompts, against a bare loop of
// no-replace renames there and back; and the same with a format that renumbers the files,
// against the first.
#include "BenchSupport.h"
#include "core/text/PathText.h"
#include "dialog/resource.h"
#include <algorithm>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
// The folder part of a path, separator included, then the name a counter format gives.
std::string RenamedPath(const std::string& path, int row)
{
    return std::string(FolderPart(path)) + "r" + std::to_string(row) + ".jpg";
}

int RenameNoReplaceSyscall(const std::string& from, const std::string& to)
{
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
}

void BareRename(benchmark::State& state)
{
    const BenchTree& tree = SharedTree(static_cast<int>(state.range(0)));
    std::vector<std::string> targets;
    for (std::size_t i = 0; i < tree.files.size(); ++i)
        targets.push_back(RenamedPath(tree.files[i], static_cast<int>(i)));
    int failures = 0;
    const double seconds = TimeIterations(state, [&] {
        for (std::size_t i = 0; i < tree.files.size(); ++i)
            failures += RenameNoReplaceSyscall(tree.files[i], targets[i]) != 0;
        for (std::size_t i = 0; i < tree.files.size(); ++i)
            failures += RenameNoReplaceSyscall(targets[i], tree.files[i]) != 0;
    });
    if (failures)
        state.SkipWithError("a rename failed");
    RecordBaseline(state, "BareRename/" + std::to_string(state.range(0)), seconds);
}

// The system calls a checked rename by folder handle cannot do without, in a bare loop:
// a look at the entry, the no-replace rename relative to the folder, a look at the new
// name, with the folder opened once per run of files that share it. Where each system
// call costs much (a virtual machine), this, not the dialog, sets how close the program
// can come to the bare rename.
void HandleRename(benchmark::State& state)
{
    const BenchTree& tree = SharedTree(static_cast<int>(state.range(0)));
    std::vector<std::pair<std::string, std::string>> parts; // folder, name
    for (const std::string& path : tree.files)
        parts.emplace_back(path.substr(0, path.rfind('/') + 1), path.substr(path.rfind('/') + 1));
    int failures = 0;
    const auto pass = [&](bool back) {
        int dir = -1;
        std::string open;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].first != open) {
                if (dir >= 0)
                    close(dir);
                open = parts[i].first;
                dir = ::open(open.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            }
            const std::string renamed = "r" + std::to_string(i) + ".jpg";
            const std::string& from = back ? renamed : parts[i].second;
            const std::string& to = back ? parts[i].second : renamed;
            struct stat st {};
            failures += fstatat(dir, from.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0;
            failures +=
                static_cast<int>(syscall(SYS_renameat2, dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE)) != 0;
            failures += fstatat(dir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0;
        }
        if (dir >= 0)
            close(dir);
    };
    const double seconds = TimeIterations(state, [&] {
        pass(false);
        pass(true);
    });
    if (failures)
        state.SkipWithError("a rename failed");
    ReportRatio(state, "BareRename/" + std::to_string(state.range(0)), seconds);
    RecordBaseline(state, "HandleRename/" + std::to_string(state.range(0)), seconds);
}

// Rename then Restore through the dialog with the given format.
double RenameRestoreWith(benchmark::State& state, const std::string& format)
{
    const BenchTree& tree = SharedTree(static_cast<int>(state.range(0)));
    DialogDriver driver;
    driver.drop(tree.files);
    driver.setFormat(format);
    driver.settle();
    double stall = 0;
    const double seconds = TimeIterations(state, [&] {
        StallMeter meter;
        driver.click(IDC_RENAME);
        driver.click(IDC_RESTORE);
        stall = std::max(stall, meter.longestMs());
        driver.settle();
    });
    if (access(tree.files.front().c_str(), F_OK) != 0 || access(tree.files.back().c_str(), F_OK) != 0)
        state.SkipWithError("Restore did not bring the files back");
    state.counters["stall_ms"] = stall;
    return seconds;
}

void RenameRestore(benchmark::State& state)
{
    const double seconds = RenameRestoreWith(state, "r%counter");
    ReportRatio(state, "BareRename/" + std::to_string(state.range(0)), seconds);
    ReportRatio(state, "HandleRename/" + std::to_string(state.range(0)), seconds, "of_handle_rename");
    RecordBaseline(state, "RenameRestore/" + std::to_string(state.range(0)), seconds);
}

// Renumbering by one: every file's new name is held by the next row's file in its folder
// (the last of each folder of 100 moves to a free name), so the rows wait for one another
// and the Restore runs straight down.
void RenameRestoreRenumbering(benchmark::State& state)
{
    const double seconds = RenameRestoreWith(state, "IMG_%counter100001");
    ReportRatio(state, "RenameRestore/" + std::to_string(state.range(0)), seconds);
}
} // namespace

BENCHMARK(BareRename)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HandleRename)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenameRestore)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenameRestoreRenumbering)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
