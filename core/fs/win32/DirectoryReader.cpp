#include "core/fs/DirectoryReader.h"
#include "core/fs/win32/NativeFolder.h"
#include "core/fs/win32/NtCalls.h"
#include "core/fs/win32/Win32FileSystem.h"
#include "core/fs/win32/Win32Text.h"

#include <functional>

namespace {

// One listed entry: its name, and what the listing says of it without opening it.
using EntrySeen = std::function<bool(std::string name, const EntryInfo& info)>;

// Reads the folder from its first entry, each entry with its file id (on the folder's
// volume), until seen returns false. True when the read went to the end or was stopped.
bool ReadEntries(HANDLE dir, const EntrySeen& seen)
{
    EntryInfo folder;
    if (InfoOfHandle(dir, folder) != FsCause::None)
        return false;
    std::vector<LONGLONG> buffer(64 * 1024 / sizeof(LONGLONG));
    FILE_INFO_BY_HANDLE_CLASS next = FileIdBothDirectoryRestartInfo;
    for (;;) {
        if (!GetFileInformationByHandleEx(dir, next, buffer.data(),
                                          static_cast<DWORD>(buffer.size() * sizeof(LONGLONG))))
            return GetLastError() == ERROR_NO_MORE_FILES;
        next = FileIdBothDirectoryInfo;
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
        for (;;) {
            const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes);
            const std::wstring_view name(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
            if (name != L"." && name != L"..") {
                EntryInfo info;
                info.identity = {folder.identity.volume, static_cast<std::uint64_t>(entry->FileId.QuadPart)};
                // For a reparse point the listing holds its tag where extended attributes'
                // size would be.
                info.kind = KindOfAttributes(entry->FileAttributes, entry->EaSize);
                if (!seen(Narrow(name), info))
                    return true;
            }
            if (entry->NextEntryOffset == 0)
                break;
            bytes += entry->NextEntryOffset;
        }
    }
}

// The kind a directory read tells: links are left Unknown, for the walk to look at.
EntryKind ListedKind(const EntryInfo& info)
{
    return info.kind == EntryKind::Link ? EntryKind::Unknown : info.kind;
}

std::pair<std::vector<DirectoryEntry>, bool> ReadAndRemember(const FolderHandle& dir)
{
    Win32Folder& folder = NativeFolder::FolderOf(dir);
    folder.listed.clear();
    std::vector<DirectoryEntry> entries;
    const bool whole = ReadEntries(folder.handle, [&](std::string name, const EntryInfo& info) {
        entries.push_back({name, ListedKind(info)});
        folder.listed.insert_or_assign(std::move(name), info);
        return true;
    });
    return {std::move(entries), whole};
}

std::optional<bool> ListsName(HANDLE dir, const std::string& wanted)
{
    bool found = false;
    if (!ReadEntries(dir, [&](std::string name, const EntryInfo&) {
            found = name == wanted;
            return !found;
        }))
        return std::nullopt;
    return found;
}

} // namespace

std::vector<DirectoryEntry> win32::ReadDirectory(const std::string& dir)
{
    FolderHandle folder;
    if (win32::OpenFolder(dir, folder) != FsCause::None)
        return {};
    return ReadAndRemember(folder).first;
}

std::vector<DirectoryEntry> win32::ReadDirectoryAt(const FolderHandle& dir)
{
    return ReadAndRemember(dir).first;
}

std::optional<std::vector<DirectoryEntry>> win32::ReadWholeDirectoryAt(const FolderHandle& dir)
{
    auto [entries, whole] = ReadAndRemember(dir);
    if (!whole)
        return std::nullopt;
    return std::move(entries);
}

std::optional<bool> win32::DirectoryListsNameAt(const FolderHandle& dir, const std::string& name)
{
    return ListsName(NativeFolder::Of(dir), name);
}
