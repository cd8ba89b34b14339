#pragma once
#include "dialog/CWindowMemory.h"

// The window's memory in Qt's settings of the user, under the program's name
// (~/.config/Quillfold/Quillfold.conf on Linux).
class CSettingsWindowMemory : public CWindowMemory {
public:
    WINDOWMEMORY Recall() const override;
    void Keep(const WINDOWMEMORY& memory) override;
};
