/*
 * Draws the icon's shapes in order onto a transparent image with QPainter. The painter is scaled
 * once, so the path numbers that PathFromData() reads and the stroke widths both stay in grid
 * units.
 */
#include "res/IconPainter.h"
#include "res/IconDrawing.h"
#include <QPainter>
#include <QPainterPath>
#include <sstream>

namespace {

QPainterPath PathFromData(const char* data)
{
    QPainterPath path;
    std::istringstream in(data);
    auto point = [&in] {
        double x = 0;
        double y = 0;
        in >> x >> y;
        return QPointF(x, y);
    };
    for (char command = 0; in >> command;) {
        if (command == 'M') {
            path.moveTo(point());
        } else if (command == 'L') {
            path.lineTo(point());
        } else if (command == 'C') {
            // The control points are read into variables first because C++ does not fix the order
            // in which arguments are evaluated, and the stream must be read in order.
            const QPointF c1 = point();
            const QPointF c2 = point();
            path.cubicTo(c1, c2, point());
        } else if (command == 'Z') {
            path.closeSubpath();
        }
    }
    return path;
}

QColor Rgb(std::uint32_t rgb)
{
    // fromRgb ignores the top byte, so a plain 0xRRGGBB value gives an opaque colour.
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace

QImage PaintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // At size 96 a grid unit is 2 pixels, so a stroke of 2.5 comes out 5 pixels wide.
    p.scale(double(size) / kIconGrid, double(size) / kIconGrid);
    for (const IconShape& shape : IconShapes()) {
        p.setPen(QPen(Rgb(shape.stroke), shape.strokeWidth, Qt::SolidLine, shape.roundCap ? Qt::RoundCap : Qt::SquareCap,
                      Qt::BevelJoin));
        p.setBrush(shape.fill == kNoFill ? QBrush(Qt::NoBrush) : QBrush(Rgb(shape.fill)));
        p.drawPath(PathFromData(shape.path));
    }
    return image;
}
