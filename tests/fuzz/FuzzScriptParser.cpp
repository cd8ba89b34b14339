// The scenario-script reader: every command it returns, written back with QuoteArgument,
// reads back to the same words; lines count up; any bytes quote and read back.
#include "FuzzCheck.h"
#include "tests/scenario-runner/ScriptParser.h"
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ParsedScript script = ParseScript(text);
    int lastLine = 0;
    for (const ScriptCommand& command : script.commands) {
        // lastLine starts at 0, so line numbers begin at 1 or later, and no two commands may share
        // a line.
        FUZZ_CHECK(command.line > lastLine && command.line <= script.lineCount);
        lastLine = command.line;
        std::string line = QuoteArgument(command.name);
        for (const std::string& arg : command.args)
            line += " " + QuoteArgument(arg);
        std::string error;
        const std::optional<std::vector<std::string>> words = TokenizeLine(line, error);
        // The size is checked before the words are compared, because std::equal below reads as
        // many words as there are arguments without knowing where they end.
        FUZZ_CHECK(words.has_value() && words->size() == command.args.size() + 1);
        FUZZ_CHECK(words->front() == command.name);
        FUZZ_CHECK(std::equal(command.args.begin(), command.args.end(), words->begin() + 1));
    }
    // An error must lie on a line after the last command returned.
    if (script.error)
        FUZZ_CHECK(script.error->line > lastLine && !script.error->message.empty());

    std::string error;
    // The leading "w" makes the text the second word, so an empty text has to come back as an
    // empty word and not vanish. Line breaks and zero bytes in it must survive too.
    const std::optional<std::vector<std::string>> quoted = TokenizeLine("w " + QuoteArgument(text), error);
    FUZZ_CHECK(quoted.has_value() && quoted->size() == 2 && (*quoted)[1] == text);
    return 0;
}
