#include "Invariants.h"
#include "Sandbox.h"
#include "core/listing/FileRecord.h"
#include "core/text/PathText.h"
#include "dialog/CExDlg.h"
#include "ui/qt/ListCtrl.h"
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The entries a drop of path reaches: the path itself, or for a folder (a link to one
// included) every entry below it that is no folder, links inside not followed.
void Reached(const std::string& path, bool walks, std::set<Entry>& entries)
{
    struct stat st {};
    if (walks && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_directory(ec) || it->is_symlink(ec))
                Reached(it->path().string(), false, entries);
        }
        return;
    }
    if (const std::optional<Entry> entry = EntryOf(path))
        entries.insert(*entry);
}

// A name whose folder part is only "/" and "." ("x", "/x", "./x") names an entry of the
// record's own folder.
bool StaysInItsFolder(const std::string& name)
{
    for (const std::string_view part : PathComponents(FolderPart(name))) {
        if (part != ".")
            return false;
    }
    return true;
}

// Where the folder known by identity now is below root, once another program moved it.
std::optional<std::string> FolderNow(const std::string& root, const Inode& identity)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        Inode inode{};
        if (it->is_directory(ec) && !it->is_symlink(ec) && FolderIdentityOf(it->path().string(), inode)
            && inode == identity)
            return it->path().string();
    }
    return std::nullopt;
}

bool HasFault(const Step& step)
{
    return std::any_of(step.commands.begin(), step.commands.end(),
                       [](const ScriptCommand& command) { return command.name.rfind("fail-", 0) == 0; });
}

} // namespace

// A drop or Add lists exactly the entries it reached that were not listed yet, each by
// its own name; a fault in the walk may only leave some out.
std::optional<Breach> CaseChecker::CheckAdded(ScenarioContext& ctx, const Step& step) const
{
    const ScriptCommand& action = step.commands.back();
    if ((action.name != "drop" && action.name != "add") || step.stopAfter)
        return std::nullopt;
    std::set<Entry> reached;
    const bool fault = HasFault(step);
    for (const std::string& path : action.args) {
        Reached(ctx.sandbox.Absolute(path), action.name == "drop", reached);
        // A dropped path that a fault kept from being looked at is taken for a file.
        if (fault)
            Reached(ctx.sandbox.Absolute(path), false, reached);
    }
    std::set<int> before;
    for (const RowState& row : m_rowsBefore)
        before.insert(row.id);
    const FileTable& files = ctx.dlg.Files();
    const ListCtrl& list = *FileList(ctx.dlg);
    std::set<Entry> added;
    for (int row = 0; row < list.itemCount(); ++row) {
        const int k = ctx.dlg.FindFileIndex(row);
        const FILESTRUCT& rec = files[static_cast<std::size_t>(k)];
        const std::optional<Entry> entry = EntryOf(FullPath(rec, rec.strName));
        if (before.count(rec.nID) != 0) {
            if (entry)
                reached.erase(*entry);
            // A record whose path went through a link that has moved since still holds
            // the entry it was listed for.
            const auto tracked = m_records.find(rec.nID);
            if (tracked != m_records.end() && tracked->second.known) {
                const std::string name = DiskName(rec, rec.strName);
                if (StaysInItsFolder(rec.strName))
                    reached.erase({tracked->second.folder, std::string(NameAfterLastSeparator(name))});
                // A name that leads out of its folder ("../x") leads from where that
                // folder has been moved.
                else if (const auto folder = FolderNow(ctx.sandbox.root(), tracked->second.folder); folder && !entry)
                    if (const std::optional<Entry> moved = EntryOf(*folder + "/" + name))
                        reached.erase(*moved);
            }
        } else if (!entry) {
            continue;
        } else if (reached.count(*entry) == 0) {
            return Breach{"added: row " + std::to_string(row) + " names "
                              + QuoteArgument(Relative(ctx, FullPath(rec, rec.strName))) + ", which the " + action.name
                              + " did not reach or was listed",
                          "expect-count " + std::to_string(list.itemCount() - 1)};
        } else {
            added.insert(*entry);
        }
    }
    std::vector<Entry> missed;
    std::set_difference(reached.begin(), reached.end(), added.begin(), added.end(), std::back_inserter(missed));
    if (!missed.empty() && !fault)
        return Breach{"added: the " + action.name + " left out " + QuoteArgument(missed.front().second) + " and "
                          + std::to_string(missed.size() - 1) + " more",
                      "expect-count " + std::to_string(list.itemCount() + static_cast<int>(missed.size()))};
    return std::nullopt;
}
