// The prompt loop with answers from the fuzzer: it asks only while a "%s" is left, shows
// the name as it stands, never asks after a cancel, and ends without "%s" unless cancelled.
// Input: the name, then the answers, each after a zero byte; an answer that begins with
// byte 1 is a cancel, and running out of answers is one too.
#include "FuzzCheck.h"
#include "core/format/PromptStrings.h"
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 2048)
        return 0;
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    std::string name = parts[0];
    std::string shadow = name; // the name as the person sees it, answered by the rule
    std::size_t next = 1;
    bool cancelled = false;
    const StringAsker ask = [&](const std::string& prompt) -> std::optional<std::string> {
        FUZZ_CHECK(!cancelled);
        FUZZ_CHECK(shadow.find("%s") != std::string::npos);
        FUZZ_CHECK(prompt == PromptTextFor(shadow));
        if (next >= parts.size() || (!parts[next].empty() && parts[next][0] == 1)) {
            cancelled = true;
            ++next;
            return std::nullopt;
        }
        const std::string& answer = parts[next++];
        shadow.replace(shadow.find("%s"), 2, answer);
        return answer;
    };
    // The token itself as the present name: each prompt shows the name as it stands.
    PromptStrings(name, ask, "%name");
    FUZZ_CHECK(name == shadow);
    FUZZ_CHECK(cancelled || name.find("%s") == std::string::npos);
    return 0;
}
