/*
 * Builds the help as one string: usage lines, introduction, the note on neutral scripts, syntax
 * rules, then each command group with its title, commands and optional note. The commands come
 * from CommandGroups and CommandsIn, so an entry added to a group's table shows up without an edit
 * here. AppendWrapped breaks the prose into lines, and AppendCommand sets a usage on the left with
 * its help in a column beside or below it.
 */
#include "LanguageHelp.h"
#include "Commands.h"
#include "ScriptKinds.h"
#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The indent counts towards this width, and a line may fill it exactly.
constexpr std::size_t kWidth = 100;
constexpr std::size_t kHelpColumn = 40; // where a command's help starts, two blanks at least after its usage

constexpr const char* kIntro =
    "Runs each script FILE in turn, in a fresh, empty sandbox folder (the current directory while the file runs, "
    "removed afterwards) with a fresh main dialog on the offscreen platform. Only the person is scripted: every "
    "command goes through the same widgets, events and handlers as a real session. Prints \"ok FILE\" or \"FAILED "
    "FILE:LINE: what was expected, what was found\" for each file, then \"N passed, N failed\", and exits 0 only when "
    "none failed. The first failed check ends that file.";

// Says which scripts run over any toolkit's front end.
std::string NeutralNote()
{
    const std::vector<std::string>& posixOnly = PosixOnlyCommands();
    std::string names;
    // The separator goes in front of each name but the first: three names give "a, b or c", two
    // give "a or b".
    for (std::size_t i = 0; i < posixOnly.size(); ++i)
        names += (i == 0 ? "" : i + 1 == posixOnly.size() ? " or " : ", ") + posixOnly[i];
    return "The commands work the window through a small driver that each toolkit's front end has, and the disk "
           "through the platform's own calls, so a script is toolkit-neutral unless it uses "
        + names
        + ", which name what only POSIX or Linux has (error and call names, Linux's disks). --neutral prints which "
          "kind each FILE is.";
}

constexpr const char* kSyntax[] = {
    "One command a line. Blank lines and lines whose first non-blank character is # are skipped.",
    "Arguments are separated by blanks; an argument is either a bare word (no blanks, no double quotes) or a "
    "double-quoted string, which a blank or the end of the line must follow.",
    "In a double-quoted string \\\" \\\\ \\n \\t stand for a double quote, a backslash, a line feed and a tab, and "
    "\\xNN for the byte with the hex value NN, so that a script can name a file whose name is not UTF-8. \"\" is the "
    "empty string.",
    "A ROW is a row index, 0 being the top row. PATH arguments are relative to the sandbox and use /.",
};

// Appends text to out, whose last line already holds `column` characters, breaking it at
// blanks before kWidth; each further line starts at `indent`.
void AppendWrapped(std::string& out, std::string_view text, std::size_t column, std::size_t indent)
{
    // Text already standing past the indent needs a blank before the next word; at the indent
    // itself the first word follows directly.
    bool lineStarted = column > indent;
    for (std::size_t pos = 0; pos < text.size();) {
        // After the last blank find gives npos, which is cut to the text's size. The last word
        // then ends with the text, and pos moves past the end and stops the loop.
        const std::size_t blank = std::min(text.find(' ', pos), text.size());
        const std::string_view word = text.substr(pos, blank - pos);
        // The 1 is the joining blank: at column 95 a word of 4 ends at 100 and stays, while one of
        // 5 moves to the next line. A word too long for a whole line is written unbroken, since a
        // line that has not started is never broken again.
        if (lineStarted && column + 1 + word.size() > kWidth) {
            out += "\n" + std::string(indent, ' ');
            column = indent;
            lineStarted = false;
        }
        if (lineStarted) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStarted = true;
        pos = blank + 1;
    }
    out += '\n';
}

void AppendCommand(std::string& out, const CommandEntry& entry)
{
    std::string head = std::string("  ") + entry.name;
    if (*entry.usage != '\0')
        head += std::string(" ") + entry.usage;
    // "  touch PATH..." is 15 characters and gets 25 blanks, so its help starts at column 40. A
    // head of 39 or more would leave fewer than two blanks, so its help starts on the next line,
    // at the same column.
    if (head.size() + 2 > kHelpColumn)
        head += "\n" + std::string(kHelpColumn, ' ');
    else
        head += std::string(kHelpColumn - head.size(), ' ');
    out += head;
    // Either branch above leaves the line at kHelpColumn, so that is both the starting column and
    // the indent.
    AppendWrapped(out, entry.help, kHelpColumn, kHelpColumn);
}

} // namespace

std::string LanguageHelp()
{
    std::string out =
        "usage: scenario-runner FILE...\n       scenario-runner --neutral FILE...\n       scenario-runner --help\n\n";
    AppendWrapped(out, kIntro, 0, 0);
    out += "\n";
    AppendWrapped(out, NeutralNote(), 0, 0);
    out += "\nSyntax:\n";
    for (const char* line : kSyntax) {
        out += "  ";
        // The two blanks just written count as the starting column, and further lines line up with
        // them.
        AppendWrapped(out, line, 2, 2);
    }
    for (const CommandGroup& group : CommandGroups()) {
        out += "\n" + group.title + ":\n";
        for (const CommandEntry* entry : CommandsIn(group))
            AppendCommand(out, *entry);
        if (!group.note.empty()) {
            out += "\n";
            AppendWrapped(out, group.note, 0, 0);
        }
    }
    return out;
}
