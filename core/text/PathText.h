#pragma once
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

// Path text as this platform spells it: where a path splits into folders and a name, and
// how the pieces join again. Paths are byte strings and stay so.

// Which characters separate folders is the platform's to say; the first of them is the one
// written. On Windows both "\" and "/" do; elsewhere only "/", and "\" is an ordinary
// character of a name.
#ifdef _WIN32
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr std::string_view kPathSeparators = "/";
#endif
inline constexpr char kPathSeparator = kPathSeparators[0];

// Compared character by character: a search of the set would call memchr for every byte
// of every name split.
constexpr bool IsPathSeparator(char c)
{
    for (const char separator : kPathSeparators) {
        if (c == separator)
            return true;
    }
    return false;
}

// Where the name after the last separator starts: just past that separator, or 0 when the
// path has none.
std::size_t NameStart(std::string_view path);

// The name after the last separator (all of path when it has none; empty when it ends
// with a separator).
std::string_view NameAfterLastSeparator(std::string_view path);

// The folder part: path up to and including its last separator; empty when it has none.
std::string_view FolderPart(std::string_view path);

// Whether path starts from the root rather than from the current folder.
bool IsAbsolutePath(std::string_view path);

// Whether path ends with a separator, so it names a folder.
bool EndsWithSeparator(std::string_view path);

// path without the separators it ends with; the root stays the root.
std::string_view WithoutTrailingSeparators(std::string_view path);

// folder and name as one path, with one separator between them where folder does not
// end with one; an empty folder is the current folder, and leaves name as it is.
std::string JoinPath(std::string_view folder, std::string_view name);

// The path of the folder name in folder (whose path ends with a separator or is empty),
// ending with a separator as a folder's path does.
std::string SubFolderPath(std::string_view folder, std::string_view name);

// The parts of a path between its separators, from the first on, leaving out the empty
// ones that a leading, a trailing or a doubled separator would make; each a view into it.
class PathComponents {
public:
    explicit PathComponents(std::string_view path) : m_path(path) {}

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = const std::string_view&;

        iterator() = default;
        iterator(std::string_view path, std::size_t from) : m_path(path) { advanceFrom(from); }
        reference operator*() const { return m_part; }
        pointer operator->() const { return &m_part; }
        iterator& operator++()
        {
            advanceFrom(m_end);
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return m_start == other.m_start; }

    private:
        void advanceFrom(std::size_t from);

        std::string_view m_path;
        std::string_view m_part;
        std::size_t m_start = std::string_view::npos; // npos at the end
        std::size_t m_end = 0;
    };

    iterator begin() const { return iterator(m_path, 0); }
    iterator end() const { return iterator(); }

private:
    std::string_view m_path;
};

// Splits a path at its last separator into the directory (separator included) and the
// file name, then the file name at its last "." into the base name and the extension.
// The extension is left untouched when the file name has no dot.
void SplitPath(std::string path, std::string& strDir, std::string& strName, std::string& strExt);
