#pragma once
#include "core/Folder.h"
#include <string>

// One listed file. Every string is a byte string: names that are not valid UTF-8
// are kept exactly as the file system gave them.
struct FILESTRUCT {
    FolderRef strDir;        // the folder: its path, ending with "/" (may be empty), and identity
    std::string strName;     // current base name (file name without its last dot and extension)
    std::string strExt;      // extension without the dot; may be empty
    std::string strNewName;  // new base name built from the format, for preview run nNewNameRun
    std::string strOrigName; // base name when the file was added
    int nID = 0;             // unique among the listed records, 1 or more
    // The name on disk ends in a dot ("data."): shown as every name is, and kept on disk.
    // Without it an empty extension means a name without any dot ("README").
    bool bTrailingDot = false;
    // The preview run (see PreviewRuns) whose format strNewName was built from, 0 for
    // none: the name is worked out when first read after a run, not on every keystroke.
    int nNewNameRun = 0;
    // What the entry was when listed (inode and kind): a rename goes ahead only while the
    // name still holds that file.
    EntryStamp stEntry;
};
