#include "FaultInjection.h"
#include <optional>
#include <stdexcept>

// On Windows only the seam's faults exist: the POSIX calls they stand for are not made
// here. A script that asks for one is not run (the scenario runner's CommandsAbsentHere),
// so asking is a fault of the caller.
namespace {

struct State {
    std::optional<SeamFaults> seam;
};

State* g_state = nullptr;

[[noreturn]] void NoPosixCalls()
{
    throw std::logic_error("POSIX call faults do not exist on Windows");
}

} // namespace

FaultInjection::FaultInjection(FsKind kind)
{
    if (g_state != nullptr)
        throw std::logic_error("one FaultInjection at a time");
    if (kind != FsKind::Native)
        NoPosixCalls();
    g_state = new State;
    g_state->seam.emplace();
}

FaultInjection::~FaultInjection()
{
    delete g_state;
    g_state = nullptr;
}

void FaultInjection::SetKind(FsKind kind)
{
    if (kind != FsKind::Native)
        NoPosixCalls();
}

void FaultInjection::Inject(FsCall, int, int)
{
    NoPosixCalls();
}

int FaultInjection::Pending() const
{
    return 0;
}

void FaultInjection::FailNextRename(int)
{
    NoPosixCalls();
}

int FaultInjection::PendingRenameFaults() const
{
    return g_state->seam->PendingRenameFaults();
}

void FaultInjection::ClearPending()
{
    g_state->seam->ClearPending();
}

int FaultInjection::Fired() const
{
    return g_state->seam->Fired();
}

SeamFaults& FaultInjection::Seam()
{
    return *g_state->seam;
}
