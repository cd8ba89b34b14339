#pragma once
#include <QString>

class QWidget;

enum class MessageIcon { Error, Information };
enum class MessageButtons { Ok, YesNoCancel };
// The button that ended a modal dialog or message box.
enum class DialogResult { Ok, Cancel, Yes, No };

// Shows a modal message box owned by parent, captioned as parent's window is, and returns
// the button pressed. With Yes, No and Cancel, Yes is the default and Escape or the close
// box mean Cancel.
DialogResult ShowMessageBox(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons);
