#pragma once
#include "core/listing/FileTable.h"
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

// The formats of the preview runs whose names are still in force, and the one rule that
// gives a row its new name from them: the format of the run that reached the row, with the
// counters of the row's position, unless a rename pass has answered the prompts of that
// run's name for the row. Names are worked out when first asked for instead of on every
// keystroke. A run that reached every row replaces all before it. A run that ended early,
// at a row whose record was missing, leaves the rows from there on to the runs before it,
// as rows that no run reached keep what they showed.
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

    // Record k of the table, shown at row, with its new name brought up to the run that
    // reached the row: made from the run's format unless the record holds a name of that
    // run already, which a rename pass may have answered prompts in.
    const FILESTRUCT& newNameOf(FileTable& files, std::size_t k, int row) const;
    // Keeps for record k, shown at row, the new name a rename pass answered the prompts
    // of. A name that the run's format makes without prompts is let go instead, to be made
    // again when next asked for: kept in every row, a long format would hold megabytes.
    void keepAnswered(FileTable& files, std::size_t k, int row, std::string answered) const;
    // The Format cell of the row that shows rec: the name the run's format gives the row,
    // with the file's present name for "%name", as the list shows names (DisplayName);
    // "[no name]" for an empty name, and empty until a run reaches the row. Answers are
    // not shown.
    std::string cellText(const FILESTRUCT& rec, int row) const;

private:
    std::vector<Run> m_runs; // each reached fewer rows than the one before
    int m_lastSerial = 0;
};
