#pragma once
#include "dialog/ControlTemplate.h"
#include "dialog/Geometry.h"
#include <array>

// The string prompt: its caption, its label, its size in dialog units and its controls,
// which each toolkit makes its prompt from.
inline constexpr char kPromptDialogCaption[] = "Enter String";
inline constexpr char kPromptDialogLabel[] = "String:";
inline constexpr DLGSIZE kPromptDialogSize{245, 71};
extern const std::array<ControlTemplate, 5> kPromptDialogControls;
