/*
 * Makes and checks stamps of entries; the volume is left out, so file numbers compare only within
 * one.
 */
#include "core/fs/DirectoryReader.h"

EntryStamp StampOf(const EntryInfo& entry)
{
    return {entry.identity.file, entry.kind};
}

bool MayBeStamped(const EntryInfo& entry, const EntryStamp& stamp)
{
    if (entry.kind != stamp.kind)
        return false;
    return stamp.file == 0 || entry.identity.file == 0 || entry.identity.file == stamp.file;
}
