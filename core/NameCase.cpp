/*
 * Folding happens only where case is ignored; elsewhere names are compared and keyed by their
 * bytes.
 */
#include "core/NameCase.h"
#include "core/NaturalOrder.h"

bool SameFileName(std::string_view a, std::string_view b)
{
    if constexpr (kNamesIgnoreCase)
        return FoldsEqual(a, b);
    return a == b;
}

std::string_view FileNameKey(std::string_view name, std::string& scratch)
{
    if constexpr (!kNamesIgnoreCase)
        return name;
    // The view returned points into scratch, so it holds only until scratch changes.
    scratch = FoldedName(name);
    return scratch;
}

void ToFileNameKey(std::string& bytes, std::size_t from)
{
    if constexpr (kNamesIgnoreCase)
        bytes.replace(from, std::string::npos, FoldedName(std::string_view(bytes).substr(from)));
}
