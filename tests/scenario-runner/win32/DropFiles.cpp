/*
 * Packs the paths into one movable global block, header first and text after it, and posts that
 * block to the window.
 */
#include "DropFiles.h"
#include "core/fs/win32/Win32Text.h"
#include <cstring>
#include <shlobj.h>

bool PostDrop(HWND window, const std::vector<std::string>& paths)
{
    std::wstring list;
    for (const std::string& path : paths)
        list += Wide(path) + L'\0';
    // Explorer writes paths with Windows' own separator.
    for (wchar_t& c : list) {
        if (c == L'/')
            c = L'\\';
    }
    // Each path already ends in a null; this one closes the list, so "a" and "b" take five units.
    list += L'\0';
    const std::size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (!memory)
        return false;
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    // Once posted, the block is the receiver's to release.
    if (!PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0)) {
        GlobalFree(memory);
        return false;
    }
    return true;
}
