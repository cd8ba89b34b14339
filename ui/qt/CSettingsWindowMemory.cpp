/*
 * Stores the window's size, frame position, maximized state and column widths in the user's native
 * settings and reads them back. Recall and Keep each open their own QSettings for the length of
 * the call, so nothing is cached in between. They share only the key constants, and a value comes
 * back only under the key it was written with.
 */
#include "ui/qt/CSettingsWindowMemory.h"
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QVariantList>

namespace {
const char kProgram[] = "Quillfold";
const char kSize[] = "MainWindow/size";
const char kPosition[] = "MainWindow/position";
const char kMaximized[] = "MainWindow/maximized";
const char kColumnWidths[] = "MainWindow/columnWidths";
} // namespace

WINDOWMEMORY CSettingsWindowMemory::Recall() const
{
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kProgram, kProgram);
    WINDOWMEMORY memory;
    const QSize size = settings.value(kSize).toSize();
    memory.sizeClient = {size.width(), size.height()};
    // A missing point would read as (0, 0), which is a real place on the screen, so ptFrame is set
    // only when the key exists.
    if (settings.contains(kPosition)) {
        const QPoint position = settings.value(kPosition).toPoint();
        memory.ptFrame = DLGPOINT{position.x(), position.y()};
    }
    memory.bMaximized = settings.value(kMaximized, false).toBool();
    for (const QVariant& width : settings.value(kColumnWidths).toList())
        memory.nColumnWidths.push_back(width.toInt());
    return memory;
}

void CSettingsWindowMemory::Keep(const WINDOWMEMORY& memory)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kProgram, kProgram);
    settings.setValue(kSize, QSize(memory.sizeClient.cx, memory.sizeClient.cy));
    // Without a position the stored one stays untouched, so a later Recall still gives the older
    // point.
    if (memory.ptFrame)
        settings.setValue(kPosition, QPoint(memory.ptFrame->x, memory.ptFrame->y));
    settings.setValue(kMaximized, memory.bMaximized);
    QVariantList widths;
    for (const int width : memory.nColumnWidths)
        widths.append(width);
    settings.setValue(kColumnWidths, widths);
}
