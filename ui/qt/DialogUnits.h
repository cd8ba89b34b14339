#pragma once
#include "dialog/Geometry.h"
#include <QFont>
#include <QRect>
#include <QSize>

// Dialog units, as dialog templates measure: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height. Layouts given in
// these units keep their proportions whatever font the desktop uses.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int toPixelsX(int du) const;
    int toPixelsY(int du) const;
    QRect toPixels(const DLGRECT& du) const;
    QSize toPixels(const DLGSIZE& du) const;

private:
    int m_baseX; // average character width in pixels
    int m_baseY; // character height in pixels
};
