#pragma once
#include "ui/qt/DialogTemplate.h"
#include <QSize>
#include <array>

// The main dialog: its client size in dialog units and its fourteen controls.
inline constexpr QSize kMainDialogSize{320, 200};
extern const std::array<ControlTemplate, 14> kMainDialogControls;
