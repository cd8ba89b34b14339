/*
 * Script commands that change the disk directly, as another program would, and checks that compare
 * what it holds with what a script expects. A handler returns an empty Problem when all went well,
 * or a Mismatch saying what was wanted and what was found. Paths to act on go through
 * CheckScriptPath before the disk is touched, and commands that make an entry then make its parent
 * folders. Handlers index args without testing its size, so the argument counts in the table at
 * the end must cover every index they use.
 */
#include "Commands.h"
#include "HostDisk.h"
#include "Sandbox.h"
#include "support/Files.h"
#include "support/HostCalls.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A bare file name has an empty parent: nothing is made and ec stays clear. For a/b/c.txt it makes
// a and a/b, and folders that exist already are no error.
Problem MakeParents(const std::string& path)
{
    const fs::path parent = NativePath(path).parent_path();
    std::error_code ec;
    if (!parent.empty())
        fs::create_directories(parent, ec);
    if (ec)
        return Mismatch("to make the folder " + QuoteArgument(PathBytes(parent)), ec.message());
    return std::nullopt;
}

Problem Mkdir(ScenarioContext&, const Args& args)
{
    // Paths are taken in turn, so folders made before a failing path stay on the disk.
    for (const std::string& path : args) {
        if (Problem p = CheckScriptPath(path))
            return p;
        std::error_code ec;
        fs::create_directories(NativePath(path), ec);
        if (ec)
            return Mismatch("to make the folder " + QuoteArgument(path), ec.message());
    }
    return std::nullopt;
}

// Creates the file only when missing, so an existing file keeps what it holds.
Problem Touch(ScenarioContext&, const Args& args)
{
    for (const std::string& path : args) {
        // The right side of || runs only when the path check found nothing, and it assigns to p,
        // so the body returns whichever problem came first.
        if (Problem p = CheckScriptPath(path); p || (p = MakeParents(path)))
            return p;
        // Append mode is what spares an existing file, since a plain output stream would truncate
        // it. The temporary stream closes by itself with nothing written.
        if (!std::ofstream(NativePath(path), std::ios::binary | std::ios::app))
            return Mismatch("to make the file " + QuoteArgument(path), std::strerror(errno));
    }
    return std::nullopt;
}

Problem Write(ScenarioContext&, const Args& args)
{
    if (Problem p = CheckScriptPath(args[0]); p || (p = MakeParents(args[0])))
        return p;
    if (!WriteFile(args[0], args[1]))
        return Mismatch("to write the file " + QuoteArgument(args[0]), std::strerror(errno));
    return std::nullopt;
}

// Only the link's own path is checked and given parent folders. The target is passed on untouched,
// so it may name something that does not exist.
Problem Symlink(ScenarioContext&, const Args& args)
{
    if (Problem p = CheckScriptPath(args[1]); p || (p = MakeParents(args[1])))
        return p;
    if (const std::string why = MakeSymlink(args[0], args[1]); !why.empty())
        return Mismatch("to make the link " + QuoteArgument(args[1]), why);
    return std::nullopt;
}

// Both names are checked, but parents are made for the new name only: the existing file has to be
// there already.
Problem Hardlink(ScenarioContext&, const Args& args)
{
    if (Problem p = CheckScriptPath(args[0]); p || (p = CheckScriptPath(args[1])) || (p = MakeParents(args[1])))
        return p;
    if (const std::string why = MakeHardLink(args[0], args[1]); !why.empty())
        return Mismatch("to link " + QuoteArgument(args[1]) + " to " + QuoteArgument(args[0]), why);
    return std::nullopt;
}

// A missing file is a failed command, not a silent success, because the system call reports it.
Problem RemoveFile(ScenarioContext&, const Args& args)
{
    if (Problem p = CheckScriptPath(args[0]))
        return p;
    if (const std::string why = RemoveFileEntry(args[0]); !why.empty())
        return Mismatch("to remove the file " + QuoteArgument(args[0]), why);
    return std::nullopt;
}

// Another program renames a file, link or folder; the new path must be free.
Problem Move(ScenarioContext&, const Args& args)
{
    // The new path's folders are made before the move, so they stay even when the move is then
    // refused.
    if (Problem p = CheckScriptPath(args[0]); p || (p = CheckScriptPath(args[1])) || (p = MakeParents(args[1])))
        return p;
    if (const std::string why = MoveWithoutReplacing(args[0], args[1]); !why.empty())
        return Mismatch("to move " + QuoteArgument(args[0]) + " to " + QuoteArgument(args[1]), why);
    return std::nullopt;
}

Problem ExpectFiles(ScenarioContext& ctx, const Args& args)
{
    // Vectors compare element by element, so the arguments are sorted, which counts on ListFiles
    // giving its names in the same order. With no arguments the check passes only when nothing is
    // found.
    std::vector<std::string> expected = args;
    std::sort(expected.begin(), expected.end());
    const std::vector<std::string> found = ctx.sandbox.ListFiles();
    if (found != expected)
        return Mismatch("files " + QuotedList(expected), QuotedList(found));
    return std::nullopt;
}

Problem ExpectContent(ScenarioContext&, const Args& args)
{
    if (Problem p = CheckScriptPath(args[0]))
        return p;
    // The optional tells a missing file from an empty one: a file that holds nothing still matches
    // an empty TEXT.
    const std::optional<std::string> content = TryReadFile(args[0]);
    if (!content)
        return Mismatch(QuoteArgument(args[0]) + " holding " + QuoteArgument(args[1]), "no such file");
    if (*content != args[1])
        return Mismatch(QuoteArgument(args[0]) + " holding " + QuoteArgument(args[1]), QuoteArgument(*content));
    return std::nullopt;
}

// The check that nothing was lost, whatever the names became.
Problem ExpectContents(ScenarioContext& ctx, const Args& args)
{
    // Sorting drops the order but keeps repeats: two separate files that both hold A need A given
    // twice.
    std::vector<std::string> expected = args;
    std::sort(expected.begin(), expected.end());
    const std::vector<std::string> found = ctx.sandbox.FileContents();
    if (found != expected)
        return Mismatch("contents " + QuotedList(expected), QuotedList(found));
    return std::nullopt;
}

Problem MountFat(ScenarioContext& ctx, const Args& args)
{
    if (Problem p = CheckScriptPath(args[0]))
        return p;
    if (const std::string why = ctx.sandbox.MountFat(args[0]); !why.empty())
        return Mismatch("a FAT disk mounted at " + QuoteArgument(args[0]), why);
    return std::nullopt;
}

// After the three texts come the least and the most arguments, where -1 sets no upper limit.
// CommandsAbsentHere on Windows names symlink and mount-fat as they are spelt here, so a new
// spelling has to be made in both places.
const CommandEntry kDiskCommands[] = {
    {"mkdir", "PATH...", "makes folders, with their parents", 1, -1, false, Mkdir},
    {"touch", "PATH...", "makes empty files, with their parent folders; an existing file keeps what it holds", 1, -1,
     false, Touch},
    {"write", "PATH TEXT", "makes or overwrites a file holding TEXT", 2, 2, false, Write},
    {"symlink", "TARGET PATH", "makes a symbolic link PATH that points to TARGET (TARGET as given)", 2, 2, false,
     Symlink},
    {"hardlink", "PATH NEWPATH", "gives the existing file PATH a second name NEWPATH", 2, 2, false, Hardlink},
    {"remove-file", "PATH", "deletes a file behind the program's back", 1, 1, false, RemoveFile},
    {"move", "PATH NEWPATH",
     "renames a file, link or folder behind the program's back, never onto anything (NEWPATH's folders are made)", 2, 2,
     false, Move},
    {"mount-fat", "PATH",
     "mounts a fresh FAT disk at PATH (fusefat), which ignores letter case; unmounted when the script ends "
     "(fusefat renames a folder by making a new, empty one, and a file by deleting first what holds the new "
     "name: a rename that changes only letter case frees the file's data)",
     1, 1,
     false, MountFat},
    {"expect-files", "PATH...",
     "the set of all files and links below the sandbox (relative paths, links not followed, folders not listed) is "
     "exactly this set",
     0, -1, false, ExpectFiles},
    {"expect-content", "PATH TEXT", "the file holds exactly TEXT", 2, 2, false, ExpectContent},
    {"expect-contents", "TEXT...",
     "what the regular files below the sandbox hold, one TEXT per file however many names it has, taken in any "
     "order, is exactly this",
     0, -1, false, ExpectContents},
};

} // namespace

// The span points into a static array, so it stays valid for the whole run.
std::span<const CommandEntry> DiskCommands()
{
    return kDiskCommands;
}
