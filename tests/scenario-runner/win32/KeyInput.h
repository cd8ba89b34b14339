#pragma once
#include <string>
#include <windows.h>

class CExDlgWindow;

// Presses a key of the script's key words (KeyWords()) in the window that has the focus,
// as the keyboard does: WM_KEYDOWN and WM_KEYUP posted to the focus and served as the main
// window's loop serves a person's (its accelerators, the dialog's keys), with Ctrl or Shift
// held in the thread's key state meanwhile; returns once they have been handled. False
// for a key this driver does not know.
bool PressKeyIn(const std::string& word, HWND focus, CExDlgWindow& window);
