/*
 * Classifies scripts by the commands they name, without running them. Portability is judged
 * against a fixed list of names, while the ability to run here is judged against what
 * CommandsAbsentHere reports. PrintScriptKinds goes on after a bad file and remembers it in the
 * exit status.
 */
#include "ScriptKinds.h"
#include "Commands.h"
#include "HostDisk.h"
#include "support/Files.h"
#include <algorithm>
#include <ostream>

namespace {

bool IsKnown(const std::string& name)
{
    for (const CommandGroup& group : CommandGroups()) {
        for (const CommandEntry* entry : CommandsIn(group)) {
            if (name == entry->name)
                return true;
        }
    }
    return false;
}

} // namespace

const std::vector<std::string>& PosixOnlyCommands()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> commands = {"mount-fat", "fail-rename", "fail-call", "file-system"};
    return commands;
}

std::vector<std::string> PosixOnlyCommandsIn(const ParsedScript& script)
{
    const std::vector<std::string>& posixOnly = PosixOnlyCommands();
    std::vector<std::string> used;
    for (const ScriptCommand& command : script.commands) {
        // The second search drops repeats: fail-call, mount-fat, fail-call gives fail-call,
        // mount-fat.
        if (std::find(posixOnly.begin(), posixOnly.end(), command.name) != posixOnly.end()
            && std::find(used.begin(), used.end(), command.name) == used.end())
            used.push_back(command.name);
    }
    return used;
}

std::string WhyNotRunnableHere(const ParsedScript& script)
{
    std::string why;
    // Looping over the absent commands, not the script's, gives one reason per entry however often
    // the script uses it.
    for (const AbsentCommand& absent : CommandsAbsentHere()) {
        const bool used = std::any_of(script.commands.begin(), script.commands.end(),
                                      [&](const ScriptCommand& command) { return command.name == absent.name; });
        if (used)
            why += (why.empty() ? "" : "; ") + absent.name + ": " + absent.why;
    }
    return why;
}

int PrintScriptKinds(const std::vector<std::string>& paths, std::ostream& out)
{
    int status = 0;
    for (const std::string& path : paths) {
        const std::optional<std::string> text = TryReadFile(path);
        // An empty script stands in for an unreadable file, so the search below simply finds
        // nothing and the missing text is reported instead.
        const ParsedScript script = text ? ParseScript(*text) : ParsedScript{};
        const auto unknown = std::find_if(script.commands.begin(), script.commands.end(),
                                          [](const ScriptCommand& command) { return !IsKnown(command.name); });
        if (!text || script.error || unknown != script.commands.end()) {
            // The order of the cases matters: unknown is dereferenced only when there is text and
            // no parse error, and then the condition above guarantees that it points at a command.
            out << "unreadable " << path << ": "
                << (!text              ? "no readable script"
                        : script.error ? script.error->message
                                       : "unknown command " + unknown->name)
                << "\n";
            status = 1;
            continue;
        }
        const std::vector<std::string> used = PosixOnlyCommandsIn(script);
        if (used.empty()) {
            out << "neutral " << path << "\n";
            continue;
        }
        out << "posix " << path << ":";
        for (const std::string& name : used)
            out << " " << name;
        out << "\n";
    }
    return status;
}
