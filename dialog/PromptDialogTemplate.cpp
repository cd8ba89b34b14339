#include "dialog/PromptDialogTemplate.h"
#include "dialog/resource.h"

// Template order is tab order: the two texts take no focus, so the edit box comes first.
const std::array<ControlTemplate, 5> kPromptDialogControls = {{
    {IDC_PROMPT, "IDC_PROMPT", ControlTemplate::WrappingLabel, "", {7, 7, 231, 16}},
    {IDC_STRING_LABEL, "IDC_STRING_LABEL", ControlTemplate::Label, "", {7, 30, 41, 8}},
    {IDC_STRING, "IDC_STRING", ControlTemplate::Edit, "", {53, 27, 185, 14}},
    {IDOK_BUTTON, "IDOK", ControlTemplate::DefPushButton, "OK", {134, 50, 50, 14}},
    {IDCANCEL_BUTTON, "IDCANCEL", ControlTemplate::PushButton, "Cancel", {188, 50, 50, 14}},
}};
