#pragma once
#include "dialog/CExDlg.h"
#include "ui/qt/CExDlgWindow.h"
#include "ui/qt/DialogTemplate.h"

// The main dialog's window in Qt, and its controls as the types the template makes them:
// for the code that works the window as a person would (tests, the scenario runner, the
// benchmarks).
inline QDialog& WindowOf(CExDlg& dlg)
{
    return *dlg.GetWindowPort().GetWindow();
}

inline const QDialog& WindowOf(const CExDlg& dlg)
{
    return *dlg.GetWindowPort().GetWindow();
}

// The dialog whose window this is, or nullptr for any other widget.
inline CExDlg* DialogOf(QWidget* window)
{
    auto* dialogWindow = qobject_cast<CExDlgWindow*>(window);
    return dialogWindow ? &dialogWindow->dialog() : nullptr;
}

template <typename T>
T* DlgItem(const CExDlg& dlg, int nID)
{
    return ControlAs<T>(dlg.GetWindowPort().GetWindow()->control(nID), nID);
}
