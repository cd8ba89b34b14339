#pragma once
#include "dialog/CExDlg.h"
#include <QDialog>

// The main dialog's window in Qt, and its controls as the types the template makes them:
// for the code that works the window as a person would (tests, the scenario runner, the
// benchmarks).
inline QDialog& WindowOf(CExDlg& dlg)
{
    return dlg;
}

inline const QDialog& WindowOf(const CExDlg& dlg)
{
    return dlg;
}

// The dialog whose window this is, or nullptr for any other widget.
inline CExDlg* DialogOf(QWidget* window)
{
    return qobject_cast<CExDlg*>(window);
}

template <typename T>
T* DlgItem(const CExDlg& dlg, int nID)
{
    return dlg.DlgItem<T>(nID);
}
