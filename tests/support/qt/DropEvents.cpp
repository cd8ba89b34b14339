#include "support/qt/DropEvents.h"
#include "core/listing/UriList.h"
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

std::unique_ptr<QMimeData> FileDropData(const std::vector<std::string>& paths)
{
    std::string uris;
    for (const std::string& path : paths)
        uris += FileUriFromPath(path) + "\r\n";
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(uris));
    return data;
}

DropOutcome DropPaths(QWidget& target, const std::vector<std::string>& paths)
{
    const std::unique_ptr<QMimeData> data = FileDropData(paths);
    const QPointF where = target.rect().center();
    QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return DropOutcome::EnterRefused;
    // As Qt does over a window that took the drag, the move starts out accepted with the
    // action the enter chose; the drop comes only while the window keeps accepting.
    QDragMoveEvent move(where.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(enter.dropAction());
    move.accept();
    QCoreApplication::sendEvent(&target, &move);
    if (!move.isAccepted())
        return DropOutcome::MoveRefused;
    QDropEvent drop(where, move.dropAction(), data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    return DropOutcome::Dropped;
}
