#pragma once
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

class CExDlg;
class ListCtrl;

// Seconds that `work` takes.
template <typename Work>
double SecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the benchmark's iterations: prepare() outside the timing, then work() timed.
// Returns the seconds that work() took in all.
template <typename Prepare, typename Work>
double TimeIterations(benchmark::State& state, Prepare&& prepare, Work&& work)
{
    double total = 0;
    for (auto _ : state) {
        prepare();
        const double seconds = SecondsOf(work);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    return total;
}

template <typename Work>
double TimeIterations(benchmark::State& state, Work&& work)
{
    return TimeIterations(
        state, [] {}, work);
}

// Baselines record their time per iteration; the benchmark measured against one, run
// after it, reports its own time divided by the baseline's as the counter "ratio" (or the
// counter named).
void RecordBaseline(const benchmark::State& state, const std::string& name, double seconds);
void ReportRatio(benchmark::State& state, const std::string& baseline, double seconds, const char* counter = "ratio");

// A tree of `files` empty files below one root, 100 to a folder, the folders nested
// three levels deep; made once per size and kept for the whole run.
struct BenchTree {
    std::string root;
    std::vector<std::string> files; // full paths, in the order they were made
};
const BenchTree& SharedTree(int files);

// Paths of files that do not exist: a drop lists them as files without touching the
// disk, which lets a benchmark fill the list with a million rows.
std::vector<std::string> MissingPaths(int count);

// While it lives, measures the longest time the event loop went unserved: a timer of no
// interval runs at every turn of the loop and notes the gap since the last one.
class StallMeter {
public:
    StallMeter();
    ~StallMeter();
    StallMeter(const StallMeter&) = delete;
    StallMeter& operator=(const StallMeter&) = delete;

    // The longest gap so far, up to now, in milliseconds.
    double longestMs();

private:
    struct Loop;
    std::unique_ptr<Loop> m_loop;
};

// Resident memory of this process, in bytes, after freed memory went back to the system.
long ResidentBytes();

// The real main dialog, shown on the offscreen platform, worked through its widgets.
class DialogDriver {
public:
    DialogDriver();
    ~DialogDriver();

    void drop(const std::vector<std::string>& paths);
    void setFormat(const std::string& text);
    void click(int controlId);
    void selectRows(const std::vector<std::pair<int, int>>& ranges);
    // Lets the view catch up: layout, painting, deferred deletions.
    void settle();
    ListCtrl& list();

private:
    std::unique_ptr<CExDlg> m_dlg;
};
