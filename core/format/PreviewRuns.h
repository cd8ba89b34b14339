#pragma once
#include "core/listing/FileTable.h"
#include <cstddef>
#include <string>

// The format of the last preview run, whose names are in force for every row, and the one
// rule that gives a row its new name from it: the run's format with the counters of the
// row's position, unless a rename pass has answered the prompts of that run's name for the
// row. Names are worked out when first asked for instead of on every keystroke.
class PreviewRuns {
public:
    struct Run {
        int serial;         // 1 for the first run, then counting up; never 0
        std::string format; // the format text the run read
    };

    // Starts a run of this format over every row; it replaces the run before it.
    const Run& start(std::string format);
    // The run whose names the rows have, or null before the first run.
    const Run* runOf(int row) const;

    // Record k of the table, shown at row, with its new name brought up to the run: made
    // from the run's format unless the record holds a name of that run already, which a
    // rename pass may have answered prompts in.
    const FILESTRUCT& newNameOf(FileTable& files, std::size_t k, int row) const;
    // Keeps for record k, shown at row, the new name a rename pass answered the prompts
    // of. A name that the run's format makes without prompts is let go instead, to be made
    // again when next asked for: kept in every row, a long format would hold megabytes.
    void keepAnswered(FileTable& files, std::size_t k, int row, std::string answered) const;
    // The Format cell of the row that shows rec: the name the run's format gives the row,
    // with the file's present name for "%name", as the list shows names (DisplayName);
    // "[no name]" for an empty name, and empty before the first run. Answers are
    // not shown.
    std::string cellText(const FILESTRUCT& rec, int row) const;

private:
    Run m_run{0, {}}; // serial 0 until the first run
};
