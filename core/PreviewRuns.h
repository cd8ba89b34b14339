#pragma once
#include <climits>
#include <string>
#include <vector>

// The formats of the preview runs whose names are still in force, so that a row's
// preview and its record's new name can be worked out when first asked for instead of
// on every keystroke. A run that reached every row replaces all before it. A run that
// ended early, at a row whose record was missing, leaves the rows from there on to the
// runs before it, as rows that no run reached keep what they showed.
class PreviewRuns {
public:
    static constexpr int kEveryRow = INT_MAX;

    struct Run {
        int serial;         // 1 for the first run, then counting up; never 0
        std::string format; // the format text the run read
        int rowsReached;    // rows 0 to rowsReached - 1 took this run's names
    };

    // Starts a run of this format over rows 0 to rowsReached - 1.
    const Run& start(std::string format, int rowsReached = kEveryRow);
    // The run whose names row has, or null when no run reached it.
    const Run* runOf(int row) const;

private:
    std::vector<Run> m_runs; // each reached fewer rows than the one before
    int m_lastSerial = 0;
};
