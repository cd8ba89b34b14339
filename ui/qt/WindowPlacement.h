#pragma once
#include <QRect>

// The window's frame made to fit the available area: no larger than it, and moved inside
// it where it sticks out.
QRect FitFrameWithin(const QRect& frame, const QRect& available);
