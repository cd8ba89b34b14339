#pragma once
#include "Invariants.h"
#include <optional>

// After a step that refreshes the preview: every row's Format cell, every record's new
// name as the program works it out when first read, and the verdict (status line and
// Rename), each against the full computation: the format expanded for every row, then
// every pair of names compared.
std::optional<Breach> CheckPreviewAgainstFullComputation(ScenarioContext& ctx);
