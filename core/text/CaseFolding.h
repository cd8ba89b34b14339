#pragma once

// Unicode's simple case folding (CaseFolding.txt, statuses C and S): the one code point
// that c compares as when letter case is ignored, the same in every locale. A code point
// without a simple mapping, or not a code point at all, is returned as it is.
char32_t SimpleCaseFold(char32_t c);
