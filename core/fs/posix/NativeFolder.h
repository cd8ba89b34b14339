#pragma once
#include "core/fs/FolderHandle.h"

// The descriptor inside a folder handle, which only this side of the seam reads.
struct NativeFolder {
    static int Of(const FolderHandle& handle) { return handle.m_native; }
    // A handle that owns fd from now on (none for a negative fd).
    static FolderHandle Adopt(int fd)
    {
        FolderHandle handle;
        handle.m_native = fd;
        return handle;
    }
    // handle closes what it held and owns fd from now on.
    static void Reset(FolderHandle& handle, int fd)
    {
        handle.reset();
        handle.m_native = fd;
    }
};
