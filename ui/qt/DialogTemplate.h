#pragma once
#include "dialog/ControlTemplate.h"
#include <QString>
#include <QWidget>
#include <span>

class QDialog;

// Makes the template's controls as children of dialog, placed and sized from dialog
// units in the dialog's font, in template (and tab) order. A ListView is made by the
// caller (it owns the list type) and only placed here.
void createControls(QDialog& dialog, std::span<const ControlTemplate> controls, QWidget* listView = nullptr);

// Finds a control made by CreateControls by its id, or nullptr.
QWidget* findControl(const QDialog& dialog, std::span<const ControlTemplate> controls, int nID);

// The control as the type its template made it. A wrong id or type is a programming
// error, so it ends the program with a message rather than handing back a null.
template <typename T>
T* ControlAs(QWidget* control, int nID)
{
    T* typed = qobject_cast<T*>(control);
    if (typed == nullptr)
        qFatal("control %d is missing or is no %s", nID, T::staticMetaObject.className());
    return typed;
}
