#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One command of a scenario script, with the line it stands on (the first line is 1).
struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error; // the first line that could not be read
    int lineCount = 0;
};

// Splits one line into its words: bare words and double-quoted strings with the escapes
// \" \\ \n \t, and \xNN for the byte with that hex value, so that a script can name a
// file whose name is not UTF-8. Returns the words, or nothing with `error` set when the
// line is malformed.
std::optional<std::vector<std::string>> TokenizeLine(std::string_view line, std::string& error);

// Reads a whole script; blank lines and lines whose first non-blank character is "#"
// give no command. Reading stops at the first malformed line.
ParsedScript ParseScript(std::string_view text);

// Returns text as a double-quoted script string that TokenizeLine reads back to text;
// bytes that are not well-formed UTF-8, and control characters, are written as \xNN.
std::string QuoteArgument(std::string_view text);
