#include "KeyInput.h"
#include <QString>
#include <QTest>

namespace {

// The key a keyboard reports with a printable ASCII character; other characters come
// from keys Qt has no code for, and only their text counts.
Qt::Key KeyOf(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<Qt::Key>(c - 'a' + Qt::Key_A);
    if (c >= 0x20 && c <= 0x7e)
        return static_cast<Qt::Key>(c);
    return Qt::Key_unknown;
}

} // namespace

void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(widget, key, modifiers);
}

void TypeText(QWidget* widget, const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        QTest::sendKeyEvent(QTest::Click, widget, KeyOf(c), character, Qt::NoModifier);
    }
}
