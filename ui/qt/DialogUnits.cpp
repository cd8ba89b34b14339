#include "ui/qt/DialogUnits.h"
#include <QFontMetrics>

namespace {
// Scales and rounds to the nearest pixel, halves away from zero.
int scale(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}
} // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average width of the Latin letters, rounded as dialog managers do.
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (letters / 26 + 1) / 2;
    m_baseY = metrics.height();
}

int DialogUnits::toPixelsX(int du) const
{
    return scale(du, m_baseX, 4);
}
int DialogUnits::toPixelsY(int du) const
{
    return scale(du, m_baseY, 8);
}

QRect DialogUnits::toPixels(const DLGRECT& du) const
{
    return {toPixelsX(du.x), toPixelsY(du.y), toPixelsX(du.cx), toPixelsY(du.cy)};
}

QSize DialogUnits::toPixels(const DLGSIZE& du) const
{
    return {toPixelsX(du.cx), toPixelsY(du.cy)};
}
