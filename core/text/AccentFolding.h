#pragma once

// Accents as Unicode's canonical decompositions tell them, the same in every locale: the
// base character of a character that decomposes to one base and combining marks ("É" to
// "E"), and whether a code point is one of the combining marks those decompositions use
// (U+0301, the acute accent of a decomposed "é"). Other code points are their own base and
// no mark.
char32_t BaseCharacter(char32_t c);
bool IsCombiningMark(char32_t c);
