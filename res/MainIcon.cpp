#include "res/MainIcon.h"
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// Drawn on a 48-unit grid and scaled, so all three sizes show the same picture.
QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);

    // The sheet, with a folded corner.
    QPainterPath sheet;
    sheet.moveTo(8, 4);
    sheet.lineTo(30, 4);
    sheet.lineTo(40, 14);
    sheet.lineTo(40, 44);
    sheet.lineTo(8, 44);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x2b, 0x4c, 0x7e), 2));
    p.setBrush(QColor(0xfb, 0xfb, 0xf5));
    p.drawPath(sheet);
    p.setBrush(QColor(0xc9, 0xd6, 0xea));
    p.drawPolygon(QPolygonF({QPointF(30, 4), QPointF(30, 14), QPointF(40, 14)}));

    // Lines of names, the first one renamed.
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xbd), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int y : {22, 29, 36})
        p.drawLine(QPointF(13, y), QPointF(y == 22 ? 24 : 33, y));
    p.setPen(QPen(QColor(0xd9, 0x6c, 0x1f), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13, 15), QPointF(24, 15));

    // The quill, lying across the corner of the sheet.
    QPainterPath quill;
    quill.moveTo(18, 40);
    quill.cubicTo(24, 26, 34, 12, 46, 2);
    quill.cubicTo(42, 14, 34, 28, 18, 40);
    p.setPen(QPen(QColor(0x8a, 0x3b, 0x0c), 1.2));
    p.setBrush(QColor(0xf0, 0x8a, 0x24));
    p.drawPath(quill);
    p.setPen(QPen(QColor(0x8a, 0x3b, 0x0c), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 40), QPointF(15, 45));
    return pixmap;
}
} // namespace

QIcon MainIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(drawIcon(size));
    return icon;
}
