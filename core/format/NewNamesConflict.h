#pragma once
#include "core/listing/FileTable.h"
#include <functional>
#include <string_view>

// Brings the new name of the record shown at row up to date with the format, as the
// preview makes it (PreviewRuns::newNameOf).
using BringNewNameUpToDate = std::function<void(int row)>;

// Whether any two of the rows' new names conflict. Two names conflict when both still hold
// a "%s" of their own (a "%s" in a present name is part of that name, not a token), and
// they lie in one folder with one extension and are the same name once each has its
// file's present name put in for "%name". Names and extensions are the same as the
// platform's file names are (SameFileName): on Windows letter case does not tell them
// apart.
//
// Where the format settles it, no row's name is brought up to date, so a keystroke costs
// no more over a million rows than over ten: without counters and "%name" every name is
// the format itself, and with counters that tell every row apart no two names are equal.
// Otherwise every row's name is brought up to date and the names are hashed: linear in
// the rows.
bool NewNamesConflict(const FileTable& files, std::string_view format, int rows, const BringNewNameUpToDate& update);
