#pragma once
#include "dialog/ControlTemplate.h"
#include "dialog/Geometry.h"
#include "dialog/resource.h"
#include <array>

// The string prompt: its caption, its label, its size in dialog units and its controls,
// which each toolkit makes its prompt from. Defined here, in the header, because each
// toolkit's own helper library uses it, beside the dialog's objects.
inline constexpr char kPromptDialogCaption[] = "Enter String";
inline constexpr char kPromptDialogLabel[] = "String:";
inline constexpr DLGSIZE kPromptDialogSize{245, 71};
// Template order is tab order: the two texts take no focus, so the edit box comes first.
inline constexpr std::array<ControlTemplate, 5> kPromptDialogControls = {{
    {IDC_PROMPT, "IDC_PROMPT", ControlTemplate::WrappingLabel, "", {7, 7, 231, 16}},
    {IDC_STRING_LABEL, "IDC_STRING_LABEL", ControlTemplate::Label, "", {7, 30, 41, 8}},
    {IDC_STRING, "IDC_STRING", ControlTemplate::Edit, "", {53, 27, 185, 14}},
    {IDOK_BUTTON, "IDOK", ControlTemplate::DefPushButton, "OK", {134, 50, 50, 14}},
    {IDCANCEL_BUTTON, "IDCANCEL", ControlTemplate::PushButton, "Cancel", {188, 50, 50, 14}},
}};
