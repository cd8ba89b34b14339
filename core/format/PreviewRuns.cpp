/*
 * Makes new names only when they are asked for. start replaces the one run and raises its serial,
 * which outdates every name stored under an earlier serial without touching a record; newNameOf
 * sees the difference and makes that name again. Before the first start, runOf gives null and
 * newNameOf returns the record as it stands.
 */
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

const PreviewRuns::Run& PreviewRuns::start(std::string format)
{
    m_run = {m_run.serial + 1, std::move(format)};
    return m_run;
}

const PreviewRuns::Run* PreviewRuns::runOf(int) const
{
    return m_run.serial == 0 ? nullptr : &m_run;
}

const FILESTRUCT& PreviewRuns::newNameOf(FileTable& files, std::size_t k, int row) const
{
    const Run* run = runOf(row);
    if (run && files[k].nNewNameRun != run->serial)
        files.setNewName(k, FormatName(*run, row), run->serial);
    return files[k];
}

// An answered name keeps the serial its record already has, not the run's, so one left from an
// earlier run still counts as outdated in newNameOf.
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
