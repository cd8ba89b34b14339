#pragma once
#include "dialog/Geometry.h"
#include <optional>
#include <vector>

// What the main window keeps of itself between runs.
struct WINDOWMEMORY {
    DLGSIZE sizeClient;              // in pixels; empty when nothing is kept yet
    std::optional<DLGPOINT> ptFrame; // the frame's top-left corner, where one was kept
    bool bMaximized = false;
    std::vector<int> nColumnWidths; // one a column, from the left
};

// Where the window's memory lives is the port's affair (Qt's settings here; under the
// user's key in the registry on Windows). The window asks for it as it opens and hands
// it back as it closes.
class CWindowMemory {
public:
    virtual ~CWindowMemory() = default;
    virtual WINDOWMEMORY Recall() const = 0;
    virtual void Keep(const WINDOWMEMORY& memory) = 0;
};
