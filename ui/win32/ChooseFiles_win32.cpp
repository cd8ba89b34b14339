/*
 * Lets the person choose one or more files and returns their paths, or nothing when no choice was
 * made. ChooseFilesToOpen tries the shell's item dialog first and turns to the older common dialog
 * only when the first reports Unavailable. Both add their paths to the same CHOSENFILES. A cancel
 * in the first dialog ends the matter, so the person isn't asked a second time.
 */
#include "ui/win32/ModalBoxes.h"
#include "core/fs/win32/Win32Text.h"
#include <cderr.h>
#include <commdlg.h>
#include <shobjidl.h>

namespace {

// Owns one COM reference and releases it at the end of the scope; copying is barred, as two owners
// would release it twice. put() hands out the bare pointer's address without releasing what it
// holds, so it is for an empty ComPtr.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr()
    {
        if (m_p)
            m_p->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T** put() { return &m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

enum class Outcome { Chosen, Cancelled, Unavailable };

// The item dialog: no buffer to outgrow, and a shortcut is listed as the shortcut file.
Outcome ChooseWithItemDialog(HWND owner, CHOSENFILES& chosen)
{
    ComPtr<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                reinterpret_cast<void**>(dialog.put()))))
        return Outcome::Unavailable;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Added to the options the dialog already has, so that its defaults stay in force.
    dialog->SetOptions(options | FOS_ALLOWMULTISELECT | FOS_NODEREFERENCELINKS | FOS_FORCEFILESYSTEM
                       | FOS_FILEMUSTEXIST | FOS_FORCESHOWHIDDEN);
    const HRESULT shown = dialog->Show(owner);
    if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED))
        return Outcome::Cancelled;
    ComPtr<IShellItemArray> items;
    if (FAILED(shown) || FAILED(dialog->GetResults(items.put())))
        return Outcome::Unavailable;
    DWORD count = 0;
    items->GetCount(&count);
    for (DWORD i = 0; i < count; ++i) {
        // Declared inside the loop, so each item is released before the next is fetched. An item
        // that gives no file system path is passed over.
        ComPtr<IShellItem> item;
        wchar_t* path = nullptr;
        if (SUCCEEDED(items->GetItemAt(i, item.put())) && SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
            chosen.paths.push_back(Narrow(path));
            CoTaskMemFree(path);
        }
    }
    return Outcome::Chosen;
}

// The old dialog's answer: the folder, then each name, each ended by a zero, the whole
// ended by a second zero; a single file comes as one whole path.
void ReadMultiSelect(const wchar_t* buffer, CHOSENFILES& chosen)
{
    const std::wstring first(buffer);
    // For "C:\docs", "a.txt", "b.txt" this points at "a.txt", and the loop below yields
    // "C:\docs\a.txt" and "C:\docs\b.txt". For a single file it points at the second zero.
    const wchar_t* name = buffer + first.size() + 1;
    if (*name == L'\0') {
        chosen.paths.push_back(Narrow(first));
        return;
    }
    // The root of a drive, such as "C:\", already ends in a backslash.
    const std::wstring folder = first.back() == L'\\' ? first : first + L'\\';
    for (; *name != L'\0'; name += wcslen(name) + 1)
        chosen.paths.push_back(Narrow(folder + name));
}

// The old dialog, asked again with the size it reports when the chosen names do not fit.
Outcome ChooseWithOldDialog(HWND owner, CHOSENFILES& chosen)
{
    std::wstring buffer(32768, L'\0');
    for (;;) {
        OPENFILENAMEW ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = owner;
        ofn.lpstrFile = buffer.data();
        ofn.nMaxFile = static_cast<DWORD>(buffer.size());
        ofn.Flags = OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_NODEREFERENCELINKS
                    | OFN_FORCESHOWHIDDEN | OFN_HIDEREADONLY;
        if (GetOpenFileNameW(&ofn)) {
            ReadMultiSelect(buffer.data(), chosen);
            return Outcome::Chosen;
        }
        // A cancel and every other error end here, so the loop goes round again only for a buffer
        // that was too small.
        if (CommDlgExtendedError() != FNERR_BUFFERTOOSMALL)
            return Outcome::Cancelled;
        // On this error the dialog leaves the size it needs in the buffer's first word. A word
        // can't tell more than 65535, so the buffer at least doubles too: from 32768 with 40000
        // needed it grows to 65536.
        const std::size_t needed = *reinterpret_cast<const WORD*>(buffer.data());
        buffer.assign(std::max(needed + 2, buffer.size() * 2), L'\0');
    }
}

} // namespace

std::optional<CHOSENFILES> ChooseFilesToOpen(HWND owner)
{
    CHOSENFILES chosen;
    Outcome outcome = ChooseWithItemDialog(owner, chosen);
    // The list is still empty here, because the item dialog adds paths only on its way to Chosen.
    if (outcome == Outcome::Unavailable)
        outcome = ChooseWithOldDialog(owner, chosen);
    if (outcome != Outcome::Chosen)
        return std::nullopt;
    return chosen;
}
