/*
 * Paints the icon separately for each size; QPixmap needs the application object to exist first.
 */
#include "res/MainIcon.h"
#include "res/IconPainter.h"
#include <QPixmap>

QIcon MainIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(PaintIcon(size)));
    return icon;
}
