/*
 * Converts between byte strings and wide strings through the char16_t WTF-8 routines.
 */
#include "ui/win32/WideText.h"
#include "core/Wtf8.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Win32's wchar_t is UTF-16");

std::wstring Wide(std::string_view bytes)
{
    const std::u16string text = Utf16FromWtf8(bytes);
    return std::wstring(text.begin(), text.end());
}

std::string Bytes(std::wstring_view text)
{
    // Reads the caller's units in place, without a copy, relying on the sizes asserted above.
    return Wtf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}
