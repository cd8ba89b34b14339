#pragma once
#include "dialog/CWindowMemory.h"
#include <string>

// The window's memory under the user's own key, HKCU\Software\Quillfold by default.
class CRegistryWindowMemory : public CWindowMemory {
public:
    explicit CRegistryWindowMemory(std::wstring keyPath = L"Software\\Quillfold") : m_keyPath(std::move(keyPath)) {}
    WINDOWMEMORY Recall() const override;
    void Keep(const WINDOWMEMORY& memory) override;

private:
    std::wstring m_keyPath;
};
