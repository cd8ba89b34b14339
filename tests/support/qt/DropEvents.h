#pragma once
#include <memory>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

// What a file manager puts on a drag of files: their absolute file: URIs, one a line,
// each byte of a name kept.
std::unique_ptr<QMimeData> FileDropData(const std::vector<std::string>& paths);

enum class DropOutcome {
    Dropped,
    EnterRefused, // the window did not take the drag when it came in
    MoveRefused,  // it took the drag, then refused it over its middle
};

// Drags these paths into the middle of target and drops them there in one drop, with the
// events Qt sends for a drag from another program: enter, move, drop. Stops at a refusal,
// as Qt does: a window that refuses a drag never gets its drop.
DropOutcome DropPaths(QWidget& target, const std::vector<std::string>& paths);
