/*
 * Keeps the window's size, frame position, maximized state and column widths in an INI file and
 * reads them back. Recall and Keep both open the file at m_strPlace afresh through SettingsAt;
 * UsualPlace works out the path in the user's configuration folder. A value is found again only
 * under the key constant it was written with.
 */
#include "dialog/CWindowMemory.h"
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>
#include <QVariantList>

namespace {
const char kSize[] = "MainWindow/size";
const char kPosition[] = "MainWindow/position";
const char kMaximized[] = "MainWindow/maximized";
const char kColumnWidths[] = "MainWindow/columnWidths";

// The object is built directly in the caller's variable; QSettings cannot be copied, so the return
// has to stay a plain constructor expression.
QSettings SettingsAt(const std::string& place)
{
    return QSettings(QString::fromStdString(place), QSettings::IniFormat);
}
} // namespace

// The file Qt's own settings of the user would name for this program:
// ~/.config/Quillfold/Quillfold.conf, under $XDG_CONFIG_HOME where it is set.
std::string CWindowMemory::UsualPlace()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Quillfold/Quillfold.conf"))
        .toStdString();
}

WINDOWMEMORY CWindowMemory::Recall() const
{
    const QSettings settings = SettingsAt(m_strPlace);
    WINDOWMEMORY memory;
    // Without a stored size this is an invalid QSize, and sizeClient becomes {-1, -1}.
    const QSize size = settings.value(kSize).toSize();
    memory.sizeClient = {size.width(), size.height()};
    if (settings.contains(kPosition)) {
        const QPoint position = settings.value(kPosition).toPoint();
        memory.ptFrame = DLGPOINT{position.x(), position.y()};
    }
    memory.bMaximized = settings.value(kMaximized, false).toBool();
    for (const QVariant& width : settings.value(kColumnWidths).toList())
        memory.nColumnWidths.push_back(width.toInt());
    return memory;
}

void CWindowMemory::Keep(const WINDOWMEMORY& memory)
{
    // Changes reach the file at the latest when this object is destroyed at the end of the call.
    QSettings settings = SettingsAt(m_strPlace);
    settings.setValue(kSize, QSize(memory.sizeClient.cx, memory.sizeClient.cy));
    if (memory.ptFrame)
        settings.setValue(kPosition, QPoint(memory.ptFrame->x, memory.ptFrame->y));
    settings.setValue(kMaximized, memory.bMaximized);
    QVariantList widths;
    for (const int width : memory.nColumnWidths)
        widths.append(width);
    settings.setValue(kColumnWidths, widths);
}
