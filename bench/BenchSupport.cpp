/*
 * Gives the benchmarks their test data, their measurements and a driver for the real dialog.
 * Baselines and file trees live in function statics for the whole run, so a benchmark that records
 * a baseline must run before the one that reports a ratio to it. DialogDriver acts through widgets
 * and needs settle() before the view's work counts as done. StallMeter relies on the same event
 * loop to notice gaps.
 */
#include "BenchSupport.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "support/TempDir.h"
#include "support/qt/DropEvents.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <stdexcept>
#include <unistd.h>

namespace {
std::map<std::string, double>& Baselines()
{
    static std::map<std::string, double> baselines;
    return baselines;
}
} // namespace

void RecordBaseline(const benchmark::State& state, const std::string& name, double seconds)
{
    // Stored per iteration, because the two benchmarks compared may run different numbers of
    // iterations.
    Baselines()[name] = seconds / static_cast<double>(state.iterations());
}

void ReportRatio(benchmark::State& state, const std::string& baseline, double seconds, const char* counter)
{
    const auto found = Baselines().find(baseline);
    // Without a usable baseline, as when a filter left its benchmark out, the counter is simply
    // absent.
    if (found == Baselines().end() || found->second <= 0)
        return;
    // 12 seconds over 3 iterations against a baseline of 2 seconds gives 4 / 2 = 2.
    state.counters[counter] = seconds / static_cast<double>(state.iterations()) / found->second;
}

const BenchTree& SharedTree(int files)
{
    static std::map<int, std::pair<std::unique_ptr<TempDir>, BenchTree>> trees;
    // A new size gets an empty entry, and its null folder marks the tree as not built yet. Map
    // entries stay in place when others are added, so references returned earlier remain valid.
    auto& [folder, tree] = trees[files];
    if (folder)
        return tree;
    folder = std::make_unique<TempDir>("quillfold-bench");
    tree.root = folder->path() + "/photos";
    for (int i = 0; i < files; ++i) {
        // File 12345 has leaf 123 and becomes y1/m2/d3/IMG_112345.jpg.
        const int leaf = i / 100;
        const std::string dir = tree.root + "/y" + std::to_string(leaf / 100) + "/m" + std::to_string(leaf / 10 % 10)
            + "/d" + std::to_string(leaf % 10);
        // Files come in runs of 100 per folder, so only the first of a run has to create it.
        if (i % 100 == 0)
            std::filesystem::create_directories(dir);
        tree.files.push_back(dir + "/IMG_" + std::to_string(100000 + i) + ".jpg");
        std::ofstream(tree.files.back()).put('x');
    }
    return tree;
}

std::vector<std::string> MissingPaths(int count)
{
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        paths.push_back("/nonexistent/quillfold/d" + std::to_string(i / 1000) + "/IMG_" + std::to_string(i) + ".jpg");
    return paths;
}

long ResidentBytes()
{
    // Otherwise freed heap pages could still count as resident.
    malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        // The second field of statm is the resident size in pages; if it cannot be read, the
        // result is 0.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

DialogDriver::DialogDriver() : m_dlg(std::make_unique<CExDlg>())
{
    WindowOf(*m_dlg).show();
    settle();
}

DialogDriver::~DialogDriver() = default;

// As a file manager drops: one URI list on the window.
void DialogDriver::drop(const std::vector<std::string>& paths)
{
    // Going on after a refused drop would time an empty list.
    if (DropPaths(WindowOf(*m_dlg), paths) != DropOutcome::Dropped)
        throw std::runtime_error("the main dialog refused a drop");
}

void DialogDriver::setFormat(const std::string& text)
{
    DlgItem<QLineEdit>(*m_dlg, IDC_FORMAT)->setText(QString::fromStdString(text));
}

void DialogDriver::click(int controlId)
{
    DlgItem<QAbstractButton>(*m_dlg, controlId)->click();
}

void DialogDriver::selectRows(const std::vector<std::pair<int, int>>& ranges)
{
    ListCtrl& view = list();
    QItemSelection selection;
    // Columns 0 to 2 together select the row across its width.
    for (const auto& [first, last] : ranges)
        selection.append(QItemSelectionRange(view.model()->index(first, 0), view.model()->index(last, 2)));
    // All ranges go in with one call, replacing the old selection, so the view handles one change
    // instead of one per range.
    view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void DialogDriver::settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

ListCtrl& DialogDriver::list()
{
    return *DlgItem<ListCtrl>(*m_dlg, IDC_FILE_LIST);
}

struct StallMeter::Loop {
    QTimer timer;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    double longest = 0;

    void turn()
    {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
};

StallMeter::StallMeter() : m_loop(std::make_unique<Loop>())
{
    // The lambda holds the Loop's own address, and the timer is a member of that Loop, so the
    // connection ends with it.
    QObject::connect(&m_loop->timer, &QTimer::timeout, [loop = m_loop.get()] { loop->turn(); });
    m_loop->timer.start(0);
}

StallMeter::~StallMeter() = default;

double StallMeter::longestMs()
{
    // A last turn counts the gap still open: if work blocked the loop for 80 ms and no timer has
    // fired since, those 80 ms show only here.
    m_loop->turn();
    return m_loop->longest;
}
