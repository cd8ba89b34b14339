#include "core/format/PreviewRuns.h"
#include "core/format/ApplyCounters.h"
#include "core/format/FormatTokens.h"
#include "core/format/NameToken.h"
#include "core/listing/FileRecord.h"

#include <utility>

namespace {
const char kNoName[] = "[no name]";

// The name the run's format gives a row: its counters numbered by the row's position.
std::string FormatName(const PreviewRuns::Run& run, int row)
{
    std::string name = run.format;
    ApplyCounters(row, name);
    return name;
}
} // namespace

const PreviewRuns::Run& PreviewRuns::start(std::string format, int rowsReached)
{
    while (!m_runs.empty() && m_runs.back().rowsReached <= rowsReached)
        m_runs.pop_back();
    m_runs.push_back({++m_lastSerial, std::move(format), rowsReached});
    return m_runs.back();
}

const PreviewRuns::Run* PreviewRuns::runOf(int row) const
{
    for (auto run = m_runs.rbegin(); run != m_runs.rend(); ++run) {
        if (row < run->rowsReached)
            return &*run;
    }
    return nullptr;
}

const FILESTRUCT& PreviewRuns::newNameOf(FileTable& files, std::size_t k, int row) const
{
    const Run* run = runOf(row);
    if (run && files[k].nNewNameRun != run->serial)
        files.setNewName(k, FormatName(*run, row), run->serial);
    return files[k];
}

void PreviewRuns::keepAnswered(FileTable& files, std::size_t k, int row, std::string answered) const
{
    const Run* run = runOf(row);
    if (run && !HasStringToken(run->format))
        files.forgetNewName(k);
    else
        files.setNewName(k, std::move(answered), files[k].nNewNameRun);
}

std::string PreviewRuns::cellText(const FILESTRUCT& rec, int row) const
{
    const Run* run = runOf(row);
    if (run == nullptr)
        return {};
    std::string name = FormatName(*run, row);
    if (HasNameToken(name))
        name = WithPresentName(name, rec.strName);
    if (name.empty())
        return kNoName;
    return DisplayName(rec, name);
}
