#include "ui/qt/CSettingsWindowMemory.h"
#include <QSettings>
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
    memory.sizeClient = settings.value(kSize).toSize();
    if (settings.contains(kPosition))
        memory.ptFrame = settings.value(kPosition).toPoint();
    memory.bMaximized = settings.value(kMaximized, false).toBool();
    for (const QVariant& width : settings.value(kColumnWidths).toList())
        memory.nColumnWidths.push_back(width.toInt());
    return memory;
}

void CSettingsWindowMemory::Keep(const WINDOWMEMORY& memory)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kProgram, kProgram);
    settings.setValue(kSize, memory.sizeClient);
    if (memory.ptFrame)
        settings.setValue(kPosition, *memory.ptFrame);
    settings.setValue(kMaximized, memory.bMaximized);
    QVariantList widths;
    for (const int width : memory.nColumnWidths)
        widths.append(width);
    settings.setValue(kColumnWidths, widths);
}
