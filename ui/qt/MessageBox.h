#pragma once
#include "dialog/CWindowPort.h"
#include <QString>

class QWidget;

// Shows a modal message box owned by parent, captioned as parent's window is, and returns
// the button pressed. With Yes, No and Cancel, Yes is the default and Escape or the close
// box mean Cancel.
DialogResult ShowMessageBox(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons);
