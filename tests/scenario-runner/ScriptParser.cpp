#include "ScriptParser.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::optional<char> Unescape(char c)
{
    switch (c) {
    case '"': return '"';
    case '\\': return '\\';
    case 'n': return '\n';
    case 't': return '\t';
    default: return std::nullopt;
    }
}

// Reads the quoted string that starts at line[pos]; leaves pos after its closing quote.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& pos, std::string& error)
{
    std::string word;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            if (pos < line.size() && !IsBlank(line[pos])) {
                error = "a blank must follow the closing double quote";
                return std::nullopt;
            }
            return word;
        }
        if (c != '\\') {
            word += c;
            continue;
        }
        const std::optional<char> escaped = pos + 1 < line.size() ? Unescape(line[pos + 1]) : std::nullopt;
        if (!escaped) {
            error = pos + 1 < line.size() ? "unknown escape \\" + std::string(1, line[pos + 1])
                                          : std::string("a backslash ends the line");
            return std::nullopt;
        }
        word += *escaped;
        ++pos;
    }
    error = "the double-quoted string is not closed";
    return std::nullopt;
}

// Reads the bare word that starts at line[pos]; leaves pos after it.
std::optional<std::string> ReadBare(std::string_view line, std::size_t& pos, std::string& error)
{
    const std::size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos])) {
        if (line[pos] == '"') {
            error = "a double quote inside a bare word";
            return std::nullopt;
        }
        ++pos;
    }
    return std::string(line.substr(start, pos - start));
}

bool IsSkipped(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    return i == line.size() || line[i] == '#';
}

} // namespace

std::optional<std::vector<std::string>> TokenizeLine(std::string_view line, std::string& error)
{
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (true) {
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        if (pos == line.size())
            return words;
        std::optional<std::string> word =
            line[pos] == '"' ? ReadQuoted(line, pos, error) : ReadBare(line, pos, error);
        if (!word)
            return std::nullopt;
        words.push_back(std::move(*word));
    }
}

ParsedScript ParseScript(std::string_view text)
{
    ParsedScript script;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        ++script.lineCount;
        // Scripts edited on Windows keep working.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsSkipped(line))
            continue;
        std::string error;
        std::optional<std::vector<std::string>> words = TokenizeLine(line, error);
        if (!words) {
            script.error = ScriptError{script.lineCount, error};
            return script;
        }
        ScriptCommand command{script.lineCount, std::move(words->front()), {}};
        command.args.assign(std::make_move_iterator(words->begin() + 1), std::make_move_iterator(words->end()));
        script.commands.push_back(std::move(command));
    }
    return script;
}

std::string QuoteArgument(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\n': quoted += "\\n"; break;
        case '\t': quoted += "\\t"; break;
        default: quoted += c;
        }
    }
    return quoted + "\"";
}
