#pragma once
#include <QIcon>

// The program icon, IDI_MAIN: a sheet of paper with a quill, drawn at 16, 32 and 48 pixels
// from the one description in IconDrawing.h.
QIcon MainIcon();
