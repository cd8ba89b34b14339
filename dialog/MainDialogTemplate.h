#pragma once
#include "dialog/ControlTemplate.h"
#include "dialog/Geometry.h"
#include <array>

// The main dialog: its caption, its client size in dialog units and its fourteen controls.
inline constexpr char kMainDialogCaption[] = "Quillfold";
inline constexpr DLGSIZE kMainDialogSize{320, 200};
extern const std::array<ControlTemplate, 14> kMainDialogControls;
