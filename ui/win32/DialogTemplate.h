#pragma once
#include "dialog/ControlTemplate.h"
#include "dialog/Geometry.h"
#include <span>
#include <string_view>
#include <vector>
#include <windows.h>

// A DIALOGEX template in memory, built from the dialog's own control template in dialog
// units, so both toolkits lay the window out from one table. Words, so that the result is
// aligned as DialogBoxIndirect and CreateDialogIndirect want it.
std::vector<WORD> BuildDialogTemplate(std::string_view caption, DWORD style, DLGSIZE sizeDu,
                                      std::span<const ControlTemplate> controls);
inline const DLGTEMPLATE* AsTemplate(const std::vector<WORD>& words)
{
    return reinterpret_cast<const DLGTEMPLATE*>(words.data());
}
