#pragma once
#include "Rng.h"
#include <string>

// The texts a case is made of: names of files and folders, formats and answers.

// A file name with blanks, dots, no extension, leading or trailing dots, only dots,
// backslashes, letters that differ only in case, UTF-8, or bytes that are not UTF-8.
std::string FileName(Rng& rng);
std::string FolderName(Rng& rng);
// The base of the numbered files of the set-up, which the renumbering formats use.
inline constexpr const char* kNumberedBase = "IMG_";
// A format from the grammar with at most dotsLeft dots; now and then one that renumbers
// the numbered files ("IMG_%counter2"), alone or with "%name".
std::string FormatText(Rng& rng, int dotsLeft);
// An answer for a prompt: empty, "%s" in it, "/", "..", or literal text.
std::string AnswerText(Rng& rng);
int DotsIn(const std::string& text);
