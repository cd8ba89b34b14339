#pragma once
#include <string>
#include <vector>

class QMimeData;

// Whether a drag carries files (a text/uri-list), so the window may accept it.
bool CarriesFiles(const QMimeData& data);

// The local paths of the dropped files, as exact bytes, in the order of the drop.
std::vector<std::string> DroppedPaths(const QMimeData& data);
