/*
 * Turns script text into commands, and argument text back into its quoted form. ParseScript cuts
 * the text into lines and passes those with content to TokenizeLine, which chooses ReadQuoted or
 * ReadBare by a word's first character. The readers advance one shared position; an empty result
 * means that the error text is set, and parsing stops at that line. QuoteArgument goes the other
 * way and writes only escapes that ReadEscape understands.
 */
#include "ScriptParser.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::optional<char> Unescape(char c)
{
    switch (c) {
    case '"':
        return '"';
    case '\\':
        return '\\';
    case 'n':
        return '\n';
    case 't':
        return '\t';
    default:
        return std::nullopt;
    }
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the escape whose backslash is at line[pos] into word; leaves pos on its last character.
bool ReadEscape(std::string_view line, std::size_t& pos, std::string& word, std::string& error)
{
    // Checked first, because the next line reads the character after the backslash.
    if (pos + 1 == line.size()) {
        error = "a backslash ends the line";
        return false;
    }
    const char kind = line[pos + 1];
    if (kind == 'x') {
        // A digit missing at the end of the line becomes -1 like a wrong one, so both get the same
        // message.
        const int high = pos + 2 < line.size() ? HexValue(line[pos + 2]) : -1;
        const int low = pos + 3 < line.size() ? HexValue(line[pos + 3]) : -1;
        if (high < 0 || low < 0) {
            error = "\\x must be followed by two hex digits";
            return false;
        }
        // For \x41 this is 4 * 16 + 1 = 65, the letter A. Moving pos by 3 puts it on the second
        // digit, and the caller's loop steps past it.
        word += static_cast<char>(high * 16 + low);
        pos += 3;
        return true;
    }
    const std::optional<char> escaped = Unescape(kind);
    if (!escaped) {
        error = "unknown escape \\" + std::string(1, kind);
        return false;
    }
    word += *escaped;
    ++pos;
    return true;
}

// Reads the quoted string that starts at line[pos]; leaves pos after its closing quote.
std::optional<std::string> ReadQuoted(std::string_view line, std::size_t& pos, std::string& error)
{
    std::string word;
    // The first step skips the opening quote. Later steps rely on ReadEscape stopping on the
    // escape's last character; stopping one further would lose a character.
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            // Refuses "a"b, which would otherwise be split silently into two words. The end of the
            // line is accepted too.
            if (pos < line.size() && !IsBlank(line[pos])) {
                error = "a blank must follow the closing double quote";
                return std::nullopt;
            }
            return word;
        }
        if (c != '\\')
            word += c;
        else if (!ReadEscape(line, pos, word, error))
            return std::nullopt;
    }
    error = "the double-quoted string is not closed";
    return std::nullopt;
}

// Reads the bare word that starts at line[pos]; leaves pos after it.
std::optional<std::string> ReadBare(std::string_view line, std::size_t& pos, std::string& error)
{
    const std::size_t start = pos;
    // A backslash has no special meaning here: the bare word a\n is three characters long.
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
    // A # starts a comment only as the line's first character that is not blank; later it is part
    // of a word.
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
        // Trailing blanks add no word, and a line of blanks gives an empty list.
        if (pos == line.size())
            return words;
        // A pair of quotes with nothing between them still yields a word, an empty one, so a
        // script can pass an empty argument.
        std::optional<std::string> word = line[pos] == '"' ? ReadQuoted(line, pos, error) : ReadBare(line, pos, error);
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
        // The last line needs no newline, and a final newline starts no extra line: "a\n" counts
        // as one.
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        // Skipped lines count as well, so that reported numbers match the script file.
        ++script.lineCount;
        // Scripts edited on Windows keep working.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (IsSkipped(line))
            continue;
        std::string error;
        std::optional<std::vector<std::string>> words = TokenizeLine(line, error);
        if (!words) {
            // The commands read so far stay in the script next to the error, so a caller has to
            // look at error before running them.
            script.error = ScriptError{script.lineCount, error};
            return script;
        }
        // IsSkipped has ruled out blank lines, so there is at least one word and front() exists.
        // The first word is the command's name, the rest are its arguments.
        ScriptCommand command{script.lineCount, std::move(words->front()), {}};
        command.args.assign(std::make_move_iterator(words->begin() + 1), std::make_move_iterator(words->end()));
        script.commands.push_back(std::move(command));
    }
    return script;
}

namespace {

// The length of the well-formed UTF-8 sequence at text[i] (1 to 4), or 0 when there is
// none: overlong forms, surrogates and code points past U+10FFFF are not well formed.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i)
{
    // char may be signed, which would make bytes from 0x80 up negative and break the range
    // comparisons.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80)
        return 1;
    std::size_t n = 0;
    // The range allowed for the second byte. Some first bytes narrow it below; third and fourth
    // bytes always use the full 0x80 to 0xBF.
    unsigned char low = 0x80, high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // be a surrogate.
        low = b == 0xE0 ? 0xA0 : 0x80;
        high = b == 0xED ? 0x9F : 0xBF;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        low = b == 0xF0 ? 0x90 : 0x80;
        high = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test comes first so that no byte past the end is read: a lone 0xC3 at the end
    // needs two bytes and gives 0.
    if (i + n > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < n; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return n;
}

} // namespace

std::string QuoteArgument(std::string_view text)
{
    static const char kHex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t n = Utf8SequenceAt(text, i);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else if (c == '\t') {
            quoted += "\\t";
        } else if (n == 0 || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            // Bytes that are not text stay readable, and the script stays valid UTF-8.
            quoted += "\\x";
            // The high half, then the low half: byte 0x1b gives 1 and 11, written as \x1b. Only
            // this byte is consumed, so the one after a malformed start is examined afresh.
            quoted += kHex[static_cast<unsigned char>(c) >> 4];
            quoted += kHex[static_cast<unsigned char>(c) & 0xF];
            i += 1;
            continue;
        } else {
            // A whole sequence is copied at once, for example both bytes of 0xC3 0xA9; taken
            // singly, its second byte would look malformed and be escaped.
            quoted.append(text.substr(i, n));
            i += n;
            continue;
        }
        i += 1;
    }
    return quoted + "\"";
}
