#pragma once
#include <QImage>

// The program icon drawn at size x size pixels, with a transparent background. Needs no
// application object, so a build-time tool can call it too.
QImage PaintIcon(int size);
