#include "core/listing/UriList.h"

#include <cstddef>

namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Schemes and host names are case-insensitive.
bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerAscii(s[i]) != prefix[i])
            return false;
    }
    return true;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A "%" that does not start a valid escape stays as it is, so no byte is lost.
std::string PercentDecode(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool escape = s[i] == '%' && i + 2 < s.size();
        const int hi = escape ? HexValue(s[i + 1]) : -1;
        const int lo = escape ? HexValue(s[i + 2]) : -1;
        if (hi >= 0 && lo >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The path part of a file: URI on this machine, still encoded; empty when the URI is
// not one. "?" and "#" are taken as part of the path: senders that leave them unencoded
// mean them as characters of a file name.
std::string_view LocalPathPart(std::string_view uri)
{
    constexpr std::string_view kScheme = "file:";
    if (!StartsWithNoCase(uri, kScheme))
        return {};
    std::string_view rest = uri.substr(kScheme.size());
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos)
            return {};
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && !(host.size() == 9 && StartsWithNoCase(host, "localhost")))
            return {};
        rest.remove_prefix(slash);
    }
    return rest.starts_with('/') ? rest : std::string_view{};
}

} // namespace

std::vector<std::string> LocalPathsFromUriList(std::string_view data)
{
    std::vector<std::string> paths;
    while (!data.empty()) {
        const std::size_t eol = data.find('\n');
        std::string_view line = data.substr(0, eol);
        data.remove_prefix(eol == std::string_view::npos ? data.size() : eol + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::string_view encoded = LocalPathPart(line);
        if (encoded.empty())
            continue;
        // A NUL ends the path for every call that takes it, so the item would name
        // another file than the one dropped ("d/a%00.txt" is "d/a").
        std::string path = PercentDecode(encoded);
        if (path.find('\0') == std::string::npos)
            paths.push_back(std::move(path));
    }
    return paths;
}

std::string FileUriFromPath(std::string_view path)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    uri.reserve(uri.size() + path.size() * 3);
    for (const char c : path) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '.' || c == '_' || c == '~' || c == '/';
        if (unreserved) {
            uri += c;
        } else {
            const auto b = static_cast<unsigned char>(c);
            uri += '%';
            uri += kHex[b >> 4];
            uri += kHex[b & 0xF];
        }
    }
    return uri;
}
