/*
 * Keeps a window's layout as values of one registry key under HKEY_CURRENT_USER and reads it back.
 * Recall starts from a default WINDOWMEMORY and fills in what it can read, so a missing key or
 * value leaves a default rather than an error. Keep writes the same values under the same names,
 * and both get the key's path from m_strPlace through KeyPath.
 */
#include "core/text/Wtf8.h"
#include "dialog/CWindowMemory.h"
#include <windows.h>

namespace {
// The values: the client size, the frame's place, maximised or not, and the column
// widths as one binary value of 32-bit integers.
constexpr wchar_t kWidth[] = L"ClientWidth";
constexpr wchar_t kHeight[] = L"ClientHeight";
constexpr wchar_t kLeft[] = L"FrameLeft";
constexpr wchar_t kTop[] = L"FrameTop";
constexpr wchar_t kMaximized[] = L"Maximized";
constexpr wchar_t kColumns[] = L"ColumnWidths";

// A value of another registry type counts as absent. Negative numbers survive the trip through
// DWORD: -8 is stored as 0xFFFFFFF8 and read back as -8.
std::optional<int> ReadInt(HKEY key, const wchar_t* name)
{
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS
        || type != REG_DWORD)
        return std::nullopt;
    return static_cast<int>(value);
}

std::wstring KeyPath(const std::string& place)
{
    // wchar_t is 16 bits wide on Windows, so each UTF-16 unit is copied across unchanged.
    const std::u16string utf16 = Utf16FromWtf8(place);
    return {utf16.begin(), utf16.end()};
}

void WriteInt(HKEY key, const wchar_t* name, int value)
{
    const DWORD data = static_cast<DWORD>(value);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}
} // namespace

std::string CWindowMemory::UsualPlace()
{
    return "Software\\Quillfold";
}

WINDOWMEMORY CWindowMemory::Recall() const
{
    WINDOWMEMORY memory;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, KeyPath(m_strPlace).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return memory;
    memory.sizeClient = {ReadInt(key, kWidth).value_or(0), ReadInt(key, kHeight).value_or(0)};
    const std::optional<int> left = ReadInt(key, kLeft);
    const std::optional<int> top = ReadInt(key, kTop);
    // A place needs both coordinates; with one of them missing, ptFrame keeps its default.
    if (left && top)
        memory.ptFrame = DLGPOINT{*left, *top};
    memory.bMaximized = ReadInt(key, kMaximized).value_or(0) != 0;
    DWORD size = 0;
    DWORD type = 0;
    // The first query passes no buffer and learns only the type and the size in bytes, from which
    // the vector is sized.
    if (RegQueryValueExW(key, kColumns, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_BINARY) {
        // Rounds down to whole integers: a value of 10 bytes gives 2 widths and a buffer of 8
        // bytes, which the second query refuses as too small, so no widths are taken.
        std::vector<std::int32_t> widths(size / sizeof(std::int32_t));
        size = static_cast<DWORD>(widths.size() * sizeof(std::int32_t));
        if (RegQueryValueExW(key, kColumns, nullptr, nullptr, reinterpret_cast<BYTE*>(widths.data()), &size)
            == ERROR_SUCCESS)
            memory.nColumnWidths.assign(widths.begin(), widths.end());
    }
    RegCloseKey(key);
    return memory;
}

void CWindowMemory::Keep(const WINDOWMEMORY& memory)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath(m_strPlace).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr)
        != ERROR_SUCCESS)
        return;
    // An empty size is not written, so the size kept earlier stays in the registry; the same goes
    // for a missing frame place below.
    if (memory.sizeClient.cx > 0 && memory.sizeClient.cy > 0) {
        WriteInt(key, kWidth, memory.sizeClient.cx);
        WriteInt(key, kHeight, memory.sizeClient.cy);
    }
    if (memory.ptFrame) {
        WriteInt(key, kLeft, memory.ptFrame->x);
        WriteInt(key, kTop, memory.ptFrame->y);
    }
    WriteInt(key, kMaximized, memory.bMaximized ? 1 : 0);
    // Copied to 32-bit integers first, because Recall divides the value's size by that width.
    const std::vector<std::int32_t> widths(memory.nColumnWidths.begin(), memory.nColumnWidths.end());
    RegSetValueExW(key, kColumns, 0, REG_BINARY, reinterpret_cast<const BYTE*>(widths.data()),
                   static_cast<DWORD>(widths.size() * sizeof(std::int32_t)));
    RegCloseKey(key);
}
