#pragma once
#include "dialog/CExDlg.h"
#include <string>
#include <windows.h>

// The main dialog's window in Win32 and its controls, as the driver reaches them.
HWND MainWindowOf(const CExDlg& dlg);
HWND ControlOf(const CExDlg& dlg, int nID);
HWND FileListOf(const CExDlg& dlg);

// A window's text, as bytes.
std::string WindowText(HWND hwnd);
// The name the main dialog's template gives a control ("IDC_FORMAT"), else its class.
std::string DescribeControl(HWND hwnd);
// "current row N, in view", "current row N, out of view" or "no current row", read off
// the list view.
std::string RowInHandOf(HWND list);
// Clicks a button as a person does: nothing happens to a disabled one.
void ClickButton(HWND button);
