// Remove and Move Down over large selections; each over a million rows against the same
// over a hundred thousand, as "of_100000": linear work gives 10.
#include "BenchSupport.h"
#include "dialog/resource.h"
#include "ui/qt/ListCtrl.h"

namespace {
// A fresh list of n rows with the given rows selected, made outside the timing.
void Prepare(DialogDriver& driver, const std::vector<std::string>& paths,
             const std::vector<std::pair<int, int>>& selection)
{
    // Clearing first keeps rows of the previous iteration from adding to this one's.
    driver.click(IDC_CLEAR);
    driver.drop(paths);
    driver.selectRows(selection);
    // Layout and painting owed to the new rows are finished here, so they do not fall into the
    // timed part.
    driver.settle();
}

void CompareWithTenthSize(benchmark::State& state, const std::string& name, double seconds)
{
    // The smaller size must run first, since its time is the divisor for the larger one.
    if (state.range(0) == 100000)
        RecordBaseline(state, name + "/100000", seconds);
    else
        ReportRatio(state, name + "/100000", seconds, "of_100000");
}

void RemoveHalf(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<std::string> paths = MissingPaths(n);
    std::vector<std::pair<int, int>> everySecond;
    // Odd rows only, so no two selected rows touch: 100000 rows give 50000 separate ranges, the
    // most scattered selection of half the list.
    for (int row = 1; row < n; row += 2)
        everySecond.emplace_back(row, row);
    DialogDriver driver;
    driver.setFormat("IMG %counter1.6");
    const double seconds = TimeIterations(
        state, [&] { Prepare(driver, paths, everySecond); },
        [&] {
            driver.click(IDC_REMOVE);
            driver.settle();
        });
    CompareWithTenthSize(state, "RemoveHalf", seconds);
    // Rows are counted after the last iteration; with n even, as in the sizes used, exactly n / 2
    // remain.
    if (driver.list().itemCount() != n / 2)
        state.SkipWithError("Remove left the wrong number of rows");
}

void MoveBlock(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<std::string> paths = MissingPaths(n);
    DialogDriver driver;
    driver.setFormat("IMG %counter1.6");
    // The middle half is selected: for n = 100000, rows 25000 to 74999.
    const double seconds = TimeIterations(
        state, [&] { Prepare(driver, paths, {{n / 4, n / 4 + n / 2 - 1}}); },
        [&] {
            driver.click(IDC_MOVE_DOWN);
            driver.settle();
        });
    CompareWithTenthSize(state, "MoveBlock", seconds);
    // One step down puts that block at 25001 to 75000, so row 75000 must now be selected and row
    // 25000 must not.
    if (!driver.list().isItemSelected(n / 4 + n / 2) || driver.list().isItemSelected(n / 4))
        state.SkipWithError("the block did not move down one row");
}
} // namespace

// The sizes run in the order given, which puts the baseline before its ratio.
BENCHMARK(RemoveHalf)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MoveBlock)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);
