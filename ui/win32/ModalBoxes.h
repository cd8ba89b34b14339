#pragma once
#include "dialog/CWindowPort.h"
#include <optional>
#include <string>
#include <windows.h>

// The modal boxes of the window: a message box captioned as the window is, the string
// prompt made from the dialog's prompt template, and the system's file dialog.
DialogResult ShowMessageBox(HWND owner, const std::string& text, MessageIcon icon, MessageButtons buttons);
std::optional<std::string> AskStringWithPrompt(HWND owner, const std::string& prompt);
std::optional<CHOSENFILES> ChooseFilesToOpen(HWND owner);
