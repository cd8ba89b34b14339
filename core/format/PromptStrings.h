#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Asks the person for one string, showing the prompt text; no value when cancelled.
using StringAsker = std::function<std::optional<std::string>(const std::string& promptText)>;

// Returns the prompt text shown for the first "%s" of name.
std::string PromptTextFor(const std::string& name);

// Replaces the "%s" tokens of name from left to right with the asker's answers, searching
// again from the start after every answer; stops at the first cancel, leaving the rest.
// The name may hold "%name": each prompt shows it with presentName in its place, and the
// tokens stay in name, to be replaced after the prompts.
void PromptStrings(std::string& name, const StringAsker& ask, std::string_view presentName);
