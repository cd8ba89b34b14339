#include "ui/qt/DropData.h"
#include "core/listing/UriList.h"
#include <QMimeData>

namespace {
QString UriListMime()
{
    return QStringLiteral("text/uri-list");
}
} // namespace

bool CarriesFiles(const QMimeData& data)
{
    return data.hasFormat(UriListMime());
}

std::vector<std::string> DroppedPaths(const QMimeData& data)
{
    // The raw list, not QUrl: QUrl decodes through QString and would lose the bytes of
    // a name that is not valid UTF-8.
    const QByteArray uris = data.data(UriListMime());
    return LocalPathsFromUriList(std::string_view(uris.constData(), static_cast<std::size_t>(uris.size())));
}
