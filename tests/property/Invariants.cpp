#include "Invariants.h"
#include "PreviewOracle.h"
#include "Sandbox.h"
#include "core/FileRecord.h"
#include "dialog/CExDlg.h"
#include "platform/ListCtrl.h"
#include <QLineEdit>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string Relative(const ScenarioContext& ctx, const std::string& path)
{
    const std::string& root = ctx.sandbox.root();
    return path.rfind(root + "/", 0) == 0 ? path.substr(root.size() + 1) : path;
}

// The directory entry a path reaches: its folder's identity and its last component.
std::pair<Inode, std::string> EntryOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    struct stat st {};
    Inode inode{};
    if (stat(folder.c_str(), &st) == 0)
        inode = {st.st_dev, st.st_ino};
    return {inode, path.substr(slash + 1)};
}

std::string ContentsCheck(const TreeSnapshot& tree, const TreeSnapshot& witness)
{
    std::vector<std::string> contents;
    for (const TreeSnapshot* snapshot : {&tree, &witness}) {
        for (const auto& [inode, file] : *snapshot) {
            if (!file.isLink)
                contents.push_back(file.data);
        }
    }
    std::sort(contents.begin(), contents.end());
    std::string line = "expect-contents";
    for (const std::string& c : contents)
        line += " " + QuoteArgument(c);
    return line;
}

bool IsUtf8(const std::string& bytes)
{
    const QString text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text.toUtf8().toStdString() == bytes;
}

} // namespace

Problem CaseChecker::Begin(ScenarioContext& ctx)
{
    const std::string tree = ctx.sandbox.Absolute(kTree);
    m_start = TakeSnapshot(tree);
    m_witness = TakeSnapshot(ctx.sandbox.Absolute(kWitness));
    const std::string inside = fs::canonical(tree).string() + "/";
    for (const auto& [inode, file] : m_start) {
        std::error_code ec;
        const std::string target = fs::canonical(tree + "/" + *file.paths.begin(), ec).string() + "/";
        if (file.isLink && (ec || target.rfind(inside, 0) != 0))
            return "a link of the tree that leads out of it: " + QuoteArgument(*file.paths.begin());
    }
    return std::nullopt;
}

std::optional<Breach> CaseChecker::AfterStep(ScenarioContext& ctx, const Step& step)
{
    TrackNewRecords(ctx);
    if (std::optional<Breach> breach = CheckDisk(ctx))
        return breach;
    // A link is listed as a file where the walk could not look through it, and a rename
    // may move it: from then on the paths of records that go through it lead nowhere, or
    // (when it is restored) to files that other records name too. Which record names
    // which file is then no longer a promise, only that nothing is lost.
    m_linkMoved = m_linkMoved || AnyLinkMoved(ctx);
    if (std::optional<Breach> breach = m_linkMoved ? std::nullopt : CheckRecords(ctx))
        return breach;
    if (std::optional<Breach> breach = CheckRows(ctx))
        return breach;
    return step.refreshesPreview ? CheckPreviewAgainstFullComputation(ctx) : std::nullopt;
}

bool CaseChecker::AnyLinkMoved(ScenarioContext& ctx) const
{
    for (const auto& [inode, file] : m_start) {
        if (!file.isLink)
            continue;
        for (const std::string& path : file.paths) {
            struct stat st {};
            if (lstat(ctx.sandbox.Absolute(std::string(kTree) + "/" + path).c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
                return true;
        }
    }
    return false;
}

void CaseChecker::TrackNewRecords(ScenarioContext& ctx)
{
    const FileTable& files = ctx.dlg.Files();
    const ListCtrl& list = *FileList(ctx.dlg);
    std::map<int, Tracked> now;
    std::map<std::pair<Inode, std::string>, int> entries; // entry -> id of the record that reaches it
    for (int row = 0; row < list.itemCount(); ++row) {
        const int k = ctx.dlg.FindFileIndex(row);
        if (k < 0)
            continue;
        const FILESTRUCT& rec = files[static_cast<std::size_t>(k)];
        const std::string path = FullPath(rec, rec.strName);
        auto known = m_records.find(rec.nID);
        Tracked tracked = known != m_records.end() ? known->second : Tracked{{}, true};
        if (known == m_records.end() && IdentityOf(path, tracked.inode)) {
            tracked.aliased = false;
            m_everListed.insert(tracked.inode);
        }
        const auto [entry, inserted] = entries.emplace(EntryOf(path), rec.nID);
        if (!inserted) {
            tracked.aliased = true;
            now[entry->second].aliased = true;
        }
        now[rec.nID] = tracked;
    }
    m_records = std::move(now);
}

std::optional<Breach> CaseChecker::CheckDisk(ScenarioContext& ctx) const
{
    const TreeSnapshot tree = TakeSnapshot(ctx.sandbox.Absolute(kTree));
    if (Holdings(tree) != Holdings(m_start))
        return Breach{"contents: a file below t was lost or got another name", ContentsCheck(m_start, m_witness)};
    if (TakeSnapshot(ctx.sandbox.Absolute(kWitness)) != m_witness)
        return Breach{"witness: the folder beside t changed", ContentsCheck(m_start, m_witness)};
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(ctx.sandbox.root(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name != kTree && name != kWitness)
            return Breach{"outside: " + QuoteArgument(name) + " appeared beside t", "# " + QuoteArgument(name)};
    }
    for (const auto& [inode, file] : m_start) {
        if (m_everListed.count(inode) != 0)
            continue;
        const auto found = tree.find(inode);
        if (found == tree.end() || found->second.paths != file.paths) {
            const std::string path = std::string(kTree) + "/" + *file.paths.begin();
            return Breach{"unlisted: " + QuoteArgument(path) + " was never listed, yet it moved",
                          "expect-content " + QuoteArgument(path) + " " + QuoteArgument(file.data)};
        }
    }
    return std::nullopt;
}

std::optional<Breach> CaseChecker::CheckRecords(ScenarioContext& ctx) const
{
    const FileTable& files = ctx.dlg.Files();
    const ListCtrl& list = *FileList(ctx.dlg);
    for (int row = 0; row < list.itemCount(); ++row) {
        const int k = ctx.dlg.FindFileIndex(row);
        if (k < 0)
            continue;
        const FILESTRUCT& rec = files[static_cast<std::size_t>(k)];
        const auto tracked = m_records.find(rec.nID);
        if (tracked == m_records.end() || tracked->second.aliased)
            continue;
        const std::string path = FullPath(rec, rec.strName);
        Inode inode{};
        if (IdentityOf(path, inode) && inode == tracked->second.inode)
            continue;
        const auto start = m_start.find(tracked->second.inode);
        const std::string data = start != m_start.end() ? start->second.data : "";
        return Breach{"record: row " + std::to_string(row) + " names " + QuoteArgument(Relative(ctx, path))
                          + ", which is not its file",
                      "expect-content " + QuoteArgument(Relative(ctx, path)) + " " + QuoteArgument(data)};
    }
    return std::nullopt;
}

std::optional<Breach> CaseChecker::CheckRows(ScenarioContext& ctx) const
{
    const FileTable& files = ctx.dlg.Files();
    const ListCtrl& list = *FileList(ctx.dlg);
    if (files.size() != static_cast<std::size_t>(list.itemCount()))
        return Breach{"rows: " + std::to_string(list.itemCount()) + " rows for " + std::to_string(files.size())
                          + " records",
                      "expect-count " + std::to_string(files.size())};
    std::set<int> seen;
    for (int row = 0; row < list.itemCount(); ++row) {
        const int k = ctx.dlg.FindFileIndex(row);
        if (k < 0 || !seen.insert(k).second)
            return Breach{"rows: row " + std::to_string(row) + " shows no record of its own", "dump"};
        const FILESTRUCT& rec = files[static_cast<std::size_t>(k)];
        // The Format column has a check of its own (PreviewOracle).
        const std::vector<std::string> expected = {DottedName(rec.strName, rec.strExt), list.itemText(row, 1),
                                                   DottedName(rec.strOrigName, rec.strExt)};
        const std::vector<std::string> cells = {list.itemText(row, 0), list.itemText(row, 1), list.itemText(row, 2)};
        if (cells != expected)
            return Breach{"rows: row " + std::to_string(row) + " does not show its record",
                          "expect-row " + std::to_string(row) + " " + QuotedList(expected)};
    }
    return std::nullopt;
}

LiveState CaseChecker::Live(ScenarioContext& ctx) const
{
    LiveState live;
    live.rows = FileList(ctx.dlg)->itemCount();
    live.format = FormatBox(ctx.dlg)->text().toUtf8().toStdString();
    std::set<std::string> startLinks;
    for (const auto& [inode, file] : m_start) {
        if (file.isLink)
            startLinks.insert(file.paths.begin(), file.paths.end());
    }
    const std::string root = ctx.sandbox.Absolute(kTree);
    bool linkMoved = false;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(root).string();
        const std::string path = std::string(kTree) + "/" + rel;
        struct stat st {};
        if (lstat(it->path().c_str(), &st) != 0)
            continue;
        // Whatever is listed lies in a folder two or more below t: even two ".." keep
        // its renames below t.
        const auto slashes = std::count(rel.begin(), rel.end(), '/');
        if (slashes < (S_ISDIR(st.st_mode) ? 1 : 2))
            continue;
        if (S_ISLNK(st.st_mode)) {
            if (startLinks.count(rel) != 0)
                live.droppable.push_back(path);
            else
                linkMoved = true;
        }
        if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
            continue;
        live.droppable.push_back(path);
        if (S_ISREG(st.st_mode) && IsUtf8(path) && path.find('"') == std::string::npos)
            live.addable.push_back(path);
    }
    // A link that a rename moved may lead anywhere from its new place: from then on no
    // walk may meet it, so only files are dropped.
    if (linkMoved) {
        std::erase_if(live.droppable, [&](const std::string& path) {
            struct stat st {};
            return lstat(ctx.sandbox.Absolute(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode);
        });
    }
    return live;
}
