/*
 * Judges a case after each step by comparing the disk, the dialog's records and the list's rows
 * with what was noted earlier. Begin has to run first, since it takes the snapshots of the tree
 * and the witness that the later checks measure against. AfterStep then brings that memory up to
 * date, runs the checks in a fixed order and returns the first breach, with a script line to go
 * with it. Files are known by inode rather than by path, so a listed file may change its name
 * between steps and still be recognised.
 */
#include "Invariants.h"
#include "AnswerQueue.h"
#include "PreviewOracle.h"
#include "Sandbox.h"
#include "core/listing/FileRecord.h"
#include "dialog/CExDlg.h"
#include "ui/qt/ListCtrl.h"
#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Gathers the data of both snapshots into one script line. Links are left out, and a file with two
// names appears once because a snapshot has one item per inode. Sorting makes the line independent
// of inode numbers.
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

} // namespace

// The slash is part of the compared prefix: with the root "/tmp/s", "/tmp/s/t/a" becomes "t/a",
// while "/tmp/sx/a" and the root itself come back unchanged.
std::string Relative(const ScenarioContext& ctx, const std::string& path)
{
    const std::string& root = ctx.sandbox.root();
    return path.rfind(root + "/", 0) == 0 ? path.substr(root.size() + 1) : path;
}

// Each result refers to a record inside the dialog's own table, so use the list before anything
// adds, removes or reorders records. The row and the record's index may differ, hence the lookup
// through FindFileIndex.
std::vector<ListedRecord> ListedRecords(ScenarioContext& ctx)
{
    const FileTable& files = ctx.dlg.Files();
    const ListCtrl& list = *FileList(ctx.dlg);
    std::vector<ListedRecord> listed;
    for (int row = 0; row < list.itemCount(); ++row) {
        const int k = ctx.dlg.FindFileIndex(row);
        if (k >= 0)
            listed.push_back({row, files[static_cast<std::size_t>(k)]});
    }
    return listed;
}

Problem CaseChecker::Begin(ScenarioContext& ctx)
{
    m_start = TakeSnapshot(ctx.sandbox.Absolute(kTree));
    m_witness = TakeSnapshot(ctx.sandbox.Absolute(kWitness));
    m_links = LinksOf(ctx.sandbox.root(), kTree, m_start);
    for (const TreeLink& link : m_links) {
        if (!link.target.empty() && !IsBelow(link.target, kTree) && !IsBelow(link.target, kWitness))
            return "a link of the tree that leads out of the sandbox: " + QuoteArgument(link.path);
    }
    return std::nullopt;
}

std::optional<Breach> CaseChecker::AfterStep(ScenarioContext& ctx, const Step& step)
{
    m_dropped.insert(step.dropped.begin(), step.dropped.end());
    // The links are taken afresh too: one that another program pointed elsewhere may have
    // its old inode, and must be known by where it leads now.
    if (step.behindTheBack) {
        // Only t is taken afresh. m_witness keeps the snapshot from Begin, so even a step behind
        // the back has to leave the witness as it was.
        m_start = TakeSnapshot(ctx.sandbox.Absolute(kTree));
        m_links = LinksOf(ctx.sandbox.root(), kTree, m_start);
    }
    // This comes before the checks because CheckDisk reads m_everListed and CheckRecords reads
    // m_records: a file added in this step must already count as listed.
    TrackNewRecords(ctx);
    std::optional<Breach> breach = CheckDisk(ctx);
    if (!breach)
        breach = CheckEntries(ctx);
    if (!breach)
        breach = CheckRecords(ctx);
    if (!breach)
        breach = CheckAdded(ctx, step);
    if (!breach)
        breach = CheckStop(ctx, step);
    if (!breach)
        breach = CheckRows(ctx);
    if (!breach)
        breach = CheckPassEnd(ctx, step);
    if (!breach && step.refreshesPreview)
        breach = CheckPreviewAgainstFullComputation(ctx);
    std::vector<RowState> rows = RowsNow(ctx);
    // The comparison needs the previous step's rows, so m_rowsBefore is replaced only afterwards.
    // This part runs even when a breach was found, and nothing here clears the flag once it is
    // set.
    if (RenamedInLetterCaseOnly(m_rowsBefore, rows) && OnFatDisk(ctx.sandbox.Absolute(kTree)))
        m_fatDiskSpoilt = true;
    m_rowsBefore = std::move(rows);
    m_repliesBefore = ctx.modals.GivenReplies().size();
    return breach;
}

// Rows are matched by record id, not by position, and id 0 is passed over. A record that went from
// "Photo" to "PHOTO" counts; one that kept its name or went to "photo2" does not.
bool CaseChecker::RenamedInLetterCaseOnly(const std::vector<RowState>& before, const std::vector<RowState>& now)
{
    std::map<int, const std::string*> nameBefore;
    for (const RowState& row : before)
        nameBefore[row.id] = &row.name;
    return std::any_of(now.begin(), now.end(), [&](const RowState& row) {
        const auto found = nameBefore.find(row.id);
        return row.id != 0 && found != nameBefore.end() && *found->second != row.name
            && Lowered(*found->second) == Lowered(row.name);
    });
}

// A record seen before keeps the identity noted at its first sight. Looking it up again would
// compare each record with whatever its path names now, and CheckRecords could never fail. Records
// that left the list drop out of m_records, but their files stay in m_everListed.
void CaseChecker::TrackNewRecords(ScenarioContext& ctx)
{
    std::map<int, Tracked> now;
    for (const auto& [row, rec] : ListedRecords(ctx)) {
        const auto known = m_records.find(rec.nID);
        if (known != m_records.end()) {
            now[rec.nID] = known->second;
            continue;
        }
        Tracked tracked;
        const bool file = IdentityOf(FullPath(rec, rec.strName), tracked.file);
        if (file)
            m_everListed.insert(tracked.file);
        // Without both identities there is nothing to compare with later, so CheckRecords skips a
        // record whose file or folder could not be looked at here.
        tracked.known = file && FolderIdentityOf(rec.strDir.path(), tracked.folder);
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
    // A file that was ever listed may have been renamed, even if its row is gone by now. Any other
    // inode must still have exactly the set of paths it had in m_start; a changed path among
    // several hard links is enough for a breach.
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

// Two rows that name one directory entry rename one file from under each other.
std::optional<Breach> CaseChecker::CheckEntries(ScenarioContext& ctx) const
{
    std::map<Entry, int> rows;
    for (const auto& [row, rec] : ListedRecords(ctx)) {
        const std::string path = FullPath(rec, rec.strName);
        const std::optional<Entry> entry = EntryOf(path);
        if (!entry)
            continue;
        // On a clash emplace keeps the earlier row, so both row numbers can be reported. Two hard
        // links to one file are different entries and pass. With five rows, two of them on one
        // entry, the script line expects four.
        const auto [first, inserted] = rows.emplace(*entry, row);
        if (!inserted)
            return Breach{"entry: rows " + std::to_string(first->second) + " and " + std::to_string(row)
                              + " name one directory entry, " + QuoteArgument(Relative(ctx, path)),
                          "expect-count " + std::to_string(FileList(ctx.dlg)->itemCount() - 1)};
    }
    return std::nullopt;
}

// Compares the inode that a record's path leads to now with the one stored by TrackNewRecords, so
// however many renames lie between, no log of them is needed.
std::optional<Breach> CaseChecker::CheckRecords(ScenarioContext& ctx) const
{
    for (const auto& [row, rec] : ListedRecords(ctx)) {
        const auto tracked = m_records.find(rec.nID);
        if (tracked == m_records.end() || !tracked->second.known)
            continue;
        // Where another program moved its folder, or a link on the way to it was renamed,
        // the record's path leads nowhere or elsewhere, and its rename fails as not found.
        Inode folder{};
        if (!(FolderIdentityOf(rec.strDir.path(), folder) && folder == tracked->second.folder))
            continue;
        const std::string path = FullPath(rec, rec.strName);
        Inode inode{};
        if (IdentityOf(path, inode) && inode == tracked->second.file)
            continue;
        // The script line asks for the data the file held in m_start, or for empty data when its
        // inode is not in that snapshot.
        const auto start = m_start.find(tracked->second.file);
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
        // Since the counts are equal by now, rows that each show a different record leave no
        // record without a row.
        if (k < 0 || !seen.insert(k).second)
            return Breach{"rows: row " + std::to_string(row) + " shows no record of its own", "dump"};
        const FILESTRUCT& rec = files[static_cast<std::size_t>(k)];
        // The Format column has a check of its own (PreviewOracle).
        const std::vector<std::string> expected = {DisplayName(rec, rec.strName), list.itemText(row, 1),
                                                   DisplayName(rec, rec.strOrigName)};
        // The middle cell is read from the list on both sides, so it cannot cause a mismatch here,
        // yet the script line still gets a text for all three columns.
        const std::vector<std::string> cells = {list.itemText(row, 0), list.itemText(row, 1), list.itemText(row, 2)};
        if (cells != expected)
            return Breach{"rows: row " + std::to_string(row) + " does not show its record",
                          "expect-row " + std::to_string(row) + " " + QuotedList(expected)};
    }
    return std::nullopt;
}
