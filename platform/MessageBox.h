#pragma once
#include <QString>

class QWidget;

enum class MessageIcon { Error, Information };
enum class MessageButtons { Ok, YesNoCancel };
enum DialogResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Shows a modal message box owned by parent, captioned as parent's window is, and returns
// the button pressed. With Yes, No and Cancel, Yes is the default and Escape or the close
// box mean Cancel.
int MessageBox(QWidget* parent, const QString& text, MessageIcon icon, MessageButtons buttons);
