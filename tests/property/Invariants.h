#pragma once
#include "CaseGenerator.h"
#include "ScenarioContext.h"
#include "TreeSnapshot.h"
#include <map>
#include <set>
#include <string>

// A broken promise: what broke, and a script check that fails on it.
struct Breach {
    std::string what;
    std::string check; // a script line
};

// The promise "nothing is ever lost", checked after every step of a case:
// - below "t" every file keeps what it holds and as many names as it had (hard links are
//   counted by inode: a file with two names must still have two, and no more);
// - the witness beside "t" is as it was, and nothing else appears beside it;
// - a file that no record ever named keeps every name it had;
// - every record names the very file it named when it was added, unless another record
//   names the same directory entry (then the two can move it from under each other), or
//   a link of the tree was renamed;
// - the rows show their records.
class CaseChecker {
public:
    // Once the set-up has run; a problem when a link of the tree leads out of it, which
    // would let the walk list files that the case must never touch.
    Problem Begin(ScenarioContext& ctx);
    std::optional<Breach> AfterStep(ScenarioContext& ctx, const Step& step);
    // What the screen and the disk offer the next step.
    LiveState Live(ScenarioContext& ctx) const;

private:
    struct Tracked {
        Inode inode;
        bool aliased = false;
    };
    void TrackNewRecords(ScenarioContext& ctx);
    bool AnyLinkMoved(ScenarioContext& ctx) const;
    std::optional<Breach> CheckDisk(ScenarioContext& ctx) const;
    std::optional<Breach> CheckRecords(ScenarioContext& ctx) const;
    std::optional<Breach> CheckRows(ScenarioContext& ctx) const;

    TreeSnapshot m_start;
    TreeSnapshot m_witness;
    std::set<Inode> m_everListed;
    std::map<int, Tracked> m_records; // by nID, for the records listed now
    bool m_linkMoved = false;
};
