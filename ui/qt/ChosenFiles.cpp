#include "ui/qt/ChosenFiles.h"
#include "core/fs/DirectoryReader.h"
#include <QFile>

namespace {

std::string Bytes(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

// The entries of folder whose names read as part; ambiguous when more than one does.
std::string EntryReadAs(const std::string& folder, const QString& part, bool& ambiguous)
{
    std::string found = Bytes(part);
    int matches = 0;
    for (const DirectoryEntry& entry : ReadDirectory(folder.empty() ? "." : folder)) {
        if (QFile::decodeName(QByteArray::fromStdString(entry.name)) == part) {
            found = entry.name;
            ++matches;
        }
    }
    ambiguous = ambiguous || matches > 1;
    return found;
}

} // namespace

DiskPath DiskPathOf(const QString& path)
{
    // Text without U+FFFD came from valid UTF-8, which encodes back to the same bytes.
    if (!path.contains(QChar::ReplacementCharacter))
        return {Bytes(path)};
    DiskPath result;
    const QStringList parts = path.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result.bytes += '/';
        const QString& part = parts[i];
        result.bytes += part.contains(QChar::ReplacementCharacter) ? EntryReadAs(result.bytes, part, result.ambiguous)
                                                                   : Bytes(part);
    }
    return result;
}
