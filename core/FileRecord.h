#pragma once
#include "core/FILESTRUCT.h"
#include <string>

// Returns the record's file name on disk under the given base name: the extension after
// a dot, or for an empty extension the trailing dot the file had ("data.") or none at
// all ("README"; Linux keeps a trailing dot, so "README." would name another file).
// The list shows names in this form too, so a row reads exactly as the disk does.
std::string DiskName(const FILESTRUCT& rec, const std::string& base);

// The name of the record's file in the folder that holds it: DiskName under strName, from
// its last "/" on (a rename whose new name held a "/" moved the file to another folder).
// SameEntryName compares two such names without joining them, since the duplicate test
// asks it for every file added; AppendEntryName appends one to bytes.
bool SameEntryName(const FILESTRUCT& a, const FILESTRUCT& b);
void AppendEntryName(const FILESTRUCT& rec, std::string& bytes);

// Returns the on-disk path of the record's file under the given base name: its folder,
// then DiskName. A path whose name and extension are both empty names the record's own
// folder (without its trailing separator), so a rename onto it finds it taken.
std::string FullPath(const FILESTRUCT& rec, const std::string& base);

// Renames the record's file from its current name to the given base name, never replacing
// anything (see RenameNoReplace). Returns 0 or an errno value. An empty name without an
// extension names the file's own folder, which is taken: EEXIST, with nothing tried, since
// through a link to that folder the path could name the very file that is renamed.
int RenameRecordTo(const FILESTRUCT& rec, const std::string& base);
