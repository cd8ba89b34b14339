/*
 * Turns argument strings into a CommandLine, in two steps that must run in this order.
 * ParseCommandLine sorts each argument by its text into option, URI or plain path, and stops at
 * the first option or error. SetAsideMissing then asks the disk which of the gathered paths exist.
 * Both append to notFound, so unusable URIs stand there before missing paths.
 */
#include "app/CommandLine.h"
#include "core/listing/UriList.h"
#include "core/text/PathText.h"
#include <sys/stat.h>

namespace {

// "scheme://..." or "file:/...": a URI, not a relative path. A name such as "a:b" stays a
// path.
bool LooksLikeUri(const std::string& arg)
{
    const std::size_t colon = arg.find(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = arg[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (!letter && !(i > 0 && other))
            return false;
    }
    const std::string_view rest = std::string_view(arg).substr(colon + 1);
    std::string scheme = arg.substr(0, colon);
    for (char& c : scheme)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // The scheme is compared in lower case: "FILE:/tmp/a" is a URI, while "notes:/tmp/a" has only
    // one slash and stays a path.
    return rest.substr(0, 2) == "//" || (scheme == "file" && !rest.empty() && rest.front() == '/');
}

bool Exists(const std::string& path)
{
    struct stat st {};
    // lstat looks at the link itself, so a dangling link still counts as existing.
    return lstat(path.c_str(), &st) == 0;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& cwd)
{
    CommandLine cmd;
    auto fail = [&cmd](std::string error) {
        cmd.action = CommandLine::Action::UsageError;
        cmd.error = std::move(error);
        // Paths gathered before the bad argument are dropped, so a usage error carries none.
        cmd.paths.clear();
        return cmd;
    };
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && (arg == "-h" || arg == "--help")) {
            return CommandLine{CommandLine::Action::Help, {}, {}, {}};
        } else if (!optionsEnd && arg == "--version") {
            return CommandLine{CommandLine::Action::Version, {}, {}, {}};
        } else if (!optionsEnd && arg.size() > 0 && arg[0] == '-') {
            // A lone "-" ends here too; after "--" it is taken as a file name.
            return fail("unknown option '" + arg + "'");
        } else if (arg.empty()) {
            // Joined to the current folder, an empty argument would name that whole folder.
            return fail("an empty argument names no file");
        } else if (!IsAbsolutePath(arg) && cwd.empty()) {
            return fail("'" + arg + "' is relative, and the current folder is gone");
        } else if (LooksLikeUri(arg)) {
            const std::vector<std::string> local = LocalPathsFromUriList(arg);
            // Anything but exactly one local path sends the argument, as it was typed, to
            // notFound.
            if (local.size() == 1)
                cmd.paths.push_back(local.front());
            else
                cmd.notFound.push_back(arg);
        } else {
            cmd.paths.push_back(AbsolutePath(arg, cwd));
        }
    }
    return cmd;
}

std::string AbsolutePath(const std::string& path, const std::string& cwd)
{
    // With cwd "/home/u", "./a//../b" becomes "/home/u/a/../b".
    const std::string full = IsAbsolutePath(path) ? path : cwd + kPathSeparator + path;
    std::string result;
    for (const std::string_view part : PathComponents(full)) {
        if (part != ".") {
            result += kPathSeparator;
            result += part;
        }
    }
    // "/" and "/." leave no parts at all, and the result is then the root rather than an empty
    // string.
    return result.empty() ? std::string(1, kPathSeparator) : result;
}

void SetAsideMissing(CommandLine& cmd)
{
    std::vector<std::string> existing;
    // The strings are moved out, in order, so cmd.paths holds only emptied ones until it is
    // replaced below.
    for (std::string& path : cmd.paths)
        (Exists(path) ? existing : cmd.notFound).push_back(std::move(path));
    cmd.paths = std::move(existing);
}

std::string NotFoundText(const std::string& arg)
{
    return "quillfold: cannot find " + arg + "\n";
}

std::string UsageText()
{
    return "Usage: quillfold [OPTION]... [PATH]...\n"
           "Renames many files in one go. Each PATH is added to the list as if dropped on the\n"
           "window: a file as itself, a folder with every file beneath it.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "  --             take every later argument as a PATH, even one that begins with '-'\n";
}

std::string VersionText()
{
    return "quillfold " QUILLFOLD_VERSION "\n";
}
