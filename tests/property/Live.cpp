#include "Invariants.h"
#include "Sandbox.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "ui/qt/ListCtrl.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

bool IsUtf8(const std::string& bytes)
{
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text.toUtf8().toStdString() == bytes;
}

bool Addable(const std::string& path)
{
    return IsUtf8(path) && path.find('"') == std::string::npos;
}

// Every folder that holds path, below the sandbox's t.
void MarkFoldersAbove(const std::string& path, std::set<std::string>& folders)
{
    for (std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0;
         slash = path.rfind('/', slash - 1))
        folders.insert(path.substr(0, slash));
}

// How many files a walk of the folder finds: every entry below it that is no folder,
// links included, none followed.
int FilesBelow(const std::string& folder)
{
    int count = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_directory(ec) || it->is_symlink(ec))
            ++count;
    }
    return count;
}

} // namespace

// Whatever is offered lies in a folder two or more below t: even two ".." keep its
// renames below t. A link is offered where the set-up made it, and only when a drop of
// it stays in the sandbox's t or names the link itself; a moved one may lead anywhere,
// but a walk only lists it, so folders that hold it are still offered, unless it now
// leads out of the sandbox.
namespace {
// Whether the link still leads to something: the file dialog takes no dangling link.
bool Leads(ScenarioContext& ctx, const std::string& link)
{
    struct stat st {};
    return stat(ctx.sandbox.Absolute(link).c_str(), &st) == 0;
}
} // namespace

LiveState CaseChecker::Live(ScenarioContext& ctx) const
{
    LiveState live;
    live.rows = FileList(ctx.dlg)->itemCount();
    live.format = FormatBox(ctx.dlg)->text().toUtf8().toStdString();
    live.renameEnabled = DialogButton(ctx.dlg, IDC_RENAME)->isEnabled();
    const std::string& root = ctx.sandbox.root();
    std::vector<std::string> folders;
    std::set<std::string> unsafe;
    std::error_code ec;
    const std::string tree = ctx.sandbox.Absolute(kTree);
    live.caseless = OnFatDisk(tree);
    for (auto it = fs::recursive_directory_iterator(tree, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(tree).string();
        const std::string path = std::string(kTree) + "/" + rel;
        struct stat st {};
        if (lstat(it->path().c_str(), &st) != 0)
            continue;
        if (S_ISLNK(st.st_mode) && LinkTarget(root, path).rfind('/', 0) == 0)
            MarkFoldersAbove(path, unsafe);
        const auto slashes = std::count(rel.begin(), rel.end(), '/');
        if (S_ISDIR(st.st_mode) && slashes >= 1)
            folders.push_back(path);
        if (S_ISREG(st.st_mode) && slashes >= 2) {
            live.droppable.push_back(path);
            live.items[path] = 1;
            if (Addable(path))
                live.addable.push_back(path);
        }
    }
    for (const std::string& folder : folders) {
        // fusefat loses what a folder holds when it renames the folder, so on the FAT disk
        // no other program renames one.
        if (!live.caseless && unsafe.count(folder) == 0 && std::count(folder.begin(), folder.end(), '/') >= 2)
            live.movable.push_back(folder);
        if (unsafe.count(folder) == 0) {
            live.droppable.push_back(folder);
            live.items[folder] = FilesBelow(ctx.sandbox.Absolute(folder));
        }
    }
    // A link that a row names stays: another program that replaced it would leave the row
    // naming a file it never listed.
    std::set<Inode> listed;
    for (const auto& [id, tracked] : m_records)
        listed.insert(tracked.file);
    for (const TreeLink& link : m_links) {
        if (!InPlace(root, link))
            continue;
        if (link.toFolder && listed.count(link.inode) == 0)
            live.repointable.emplace_back(link.path, link.target);
        if (link.toFolder && !IsBelow(link.target, kTree))
            continue;
        live.droppable.push_back(link.path);
        live.items[link.path] = link.toFolder ? FilesBelow(ctx.sandbox.Absolute(link.target)) : 1;
        if (link.toFolder)
            live.folderLinks.emplace_back(link.path, link.target);
        // The file dialog looks at what a link leads to, by its text.
        else if (!link.target.empty() && Addable(link.path) && Addable(link.target) && Leads(ctx, link.path))
            live.addable.push_back(link.path);
    }
    std::copy_if(m_dropped.begin(), m_dropped.end(), std::back_inserter(live.droppedBefore),
                 [&](const std::string& path) {
                     return std::find(live.droppable.begin(), live.droppable.end(), path) != live.droppable.end();
                 });
    return live;
}
