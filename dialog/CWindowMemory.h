#pragma once
#include "dialog/Geometry.h"
#include <optional>
#include <string>
#include <vector>

// What the main window keeps of itself between runs.
struct WINDOWMEMORY {
    DLGSIZE sizeClient;              // in pixels; empty when nothing is kept yet
    std::optional<DLGPOINT> ptFrame; // the frame's top-left corner, where one was kept
    bool bMaximized = false;
    std::vector<int> nColumnWidths; // one a column, from the left
};

// Where the window's memory lives. The store is the toolkit's, chosen at link time as the
// window port is (Qt's settings file on Linux, CWindowMemory_qt.cpp; a key under the
// user's part of the registry on Windows, CWindowMemory_win32.cpp); the place is given
// by whoever makes it: the platform's own by the program (UsualPlace), a folder of their
// own by the tests, so that a test never reads or writes the person's settings. The
// window asks for its memory as it opens and hands it back as it closes.
class CWindowMemory {
public:
    // A settings file's path (UTF-8) on Linux; a key's path under HKEY_CURRENT_USER on
    // Windows.
    explicit CWindowMemory(std::string strPlace) : m_strPlace(std::move(strPlace)) {}

    // Where the program keeps its memory for the person running it.
    static std::string UsualPlace();

    WINDOWMEMORY Recall() const;
    void Keep(const WINDOWMEMORY& memory);

private:
    std::string m_strPlace;
};
