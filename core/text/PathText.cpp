/*
 * Splits and joins paths purely as text, never asking the disk. The name and the folder part are
 * both cut where NameStart says, so together they give back the whole path. Splitting returns
 * views into the caller's text, which must outlive them; joining builds new strings.
 */
#include "core/text/PathText.h"

std::size_t NameStart(std::string_view path)
{
    for (std::size_t i = path.size(); i > 0; --i) {
        if (IsPathSeparator(path[i - 1]))
            return i;
    }
    return 0;
}

std::string_view NameAfterLastSeparator(std::string_view path)
{
    return path.substr(NameStart(path));
}

std::string_view FolderPart(std::string_view path)
{
    return path.substr(0, NameStart(path));
}

bool IsAbsolutePath(std::string_view path)
{
#ifdef _WIN32
    // A drive's root ("C:\", "c:/") as well as "\\server\share" and the current drive's root.
    const bool drive = path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))
        && path[1] == ':' && IsPathSeparator(path[2]);
    if (drive)
        return true;
#endif
    return !path.empty() && IsPathSeparator(path.front());
}

bool EndsWithSeparator(std::string_view path)
{
    return !path.empty() && IsPathSeparator(path.back());
}

std::string_view WithoutTrailingSeparators(std::string_view path)
{
    while (path.size() > 1 && IsPathSeparator(path.back()))
        path.remove_suffix(1);
    return path;
}

std::string JoinPath(std::string_view folder, std::string_view name)
{
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path += folder;
    // An empty folder gets no separator, since one would turn a relative name into a path from the
    // root.
    if (!folder.empty() && !EndsWithSeparator(folder))
        path += kPathSeparator;
    path += name;
    return path;
}

std::string SubFolderPath(std::string_view folder, std::string_view name)
{
    std::string path = JoinPath(folder, name);
    path += kPathSeparator;
    return path;
}

void PathComponents::iterator::advanceFrom(std::size_t from)
{
    // In "/a//b" the walk from 0 gives "a" (1 to 2), and the walk from 2 skips both separators and
    // gives "b" (4 to 5).
    std::size_t start = from;
    while (start < m_path.size() && IsPathSeparator(m_path[start]))
        ++start;
    if (start >= m_path.size()) {
        // Iterators compare by m_start alone, so npos is what makes this one equal to end().
        m_start = std::string_view::npos;
        m_part = {};
        return;
    }
    std::size_t end = start;
    while (end < m_path.size() && !IsPathSeparator(m_path[end]))
        ++end;
    m_start = start;
    m_end = end;
    m_part = m_path.substr(start, end - start);
}
