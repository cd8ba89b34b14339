#pragma once
#include "AnswerQueue.h"
#include <string>
#include <windows.h>

// Answers the system's file dialog as a person who types the chosen files' paths, each in
// quotes, into its file name box and presses Open; or presses Cancel. "" when done, else
// what was missing.
std::string AnswerFileDialog(HWND dialog, const FileDialogChoice& choice);
