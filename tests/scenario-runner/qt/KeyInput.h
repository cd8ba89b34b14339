#pragma once
#include <Qt>

class QString;
class QWidget;

// Presses and releases one key, with these modifiers held, in widget, through the same
// path as the keyboard's events: the shortcut check first, then the widget, then its
// parents while nobody accepts it.
void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types text into widget one character at a time, each as its own key press and release.
void TypeText(QWidget* widget, const QString& text);
