/*
 * Checks the conversion between local paths and a text list of file URIs, one per line.
 * LocalPathsFromUriList keeps the order of the items and leaves out those that give no local path,
 * without failing the rest. FileUriFromPath encodes a single path, and the last test joins both to
 * show that the bytes survive.
 */
#include "core/listing/UriList.h"

#include <gtest/gtest.h>

namespace {

using Paths = std::vector<std::string>;

TEST(LocalPathsFromUriList, ParsesLinesOfFileUris)
{
    struct Case {
        const char* why;
        std::string data;
        Paths expected;
    };
    // A percent sign without two hex digits after it stays as it is, so "%zz%4%g1%" comes back
    // unchanged. The host must match as a whole: "localhostx" is another host. A CR is dropped
    // just before an LF.
    const std::vector<Case> cases = {
        {"CRLF lines", "file:///a/b.txt\r\nfile:///c\r\n", {"/a/b.txt", "/c"}},
        {"LF lines, no final break", "file:///a\nfile:///b", {"/a", "/b"}},
        {"comments and blank lines", "# from a file manager\r\n\r\nfile:///x\r\n\n#file:///y\n", {"/x"}},
        {"localhost", "file://localhost/home/u/f\r\nfile://LocalHost/g\r\n", {"/home/u/f", "/g"}},
        {"other hosts skipped", "file://server/share/f\r\nfile://localhostx/f\r\nfile:///ok\r\n", {"/ok"}},
        {"other schemes skipped", "http://example.com/a\r\nsmb:///x\r\nFILE:///up\r\n", {"/up"}},
        {"no path after host", "file://localhost\r\nfile://\r\nfile:\r\nfile:rel\r\n", {}},
        {"single slash form", "file:/a/b\r\n", {"/a/b"}},
        {"escapes decoded", "file:///a%20b/%25%2f%2F%3F%23\r\n", {"/a b/%//?#"}},
        {"invalid escapes kept", "file:///%zz%4%g1%\r\nfile:///x%2\r\n", {"/%zz%4%g1%", "/x%2"}},
        {"raw bytes kept", "file:///\xff\xfe%80\r\n", {"/\xff\xfe\x80"}},
        {"lone CR is part of the line", "file:///a\rb\n", {"/a\rb"}},
        {"a NUL byte skips the item", "file:///d/a%00.txt\r\nfile:///d/b%00\r\nfile:///d/ok\r\n", {"/d/ok"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(LocalPathsFromUriList(c.data), c.expected);
    }
}

TEST(FileUriFromPath, EncodesAllButUnreservedAndSlash)
{
    EXPECT_EQ(FileUriFromPath("/home/u/A-z_0.9~"), "file:///home/u/A-z_0.9~");
    // The percent sign has to be encoded too, or a file named "a%20b" would read back as "a b".
    EXPECT_EQ(FileUriFromPath("/a b/%#?\xff\x80\n"), "file:///a%20b/%25%23%3F%FF%80%0A");
}

TEST(FileUriFromPath, RoundTripsEveryByte)
{
    // Starts at 1 because the reader skips an item with a NUL byte. The counter is an int so that
    // it can reach 256 and end the loop.
    std::string everyByte = "/dir/";
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    const Paths paths = {everyByte, "/a b/100% #1?.txt", "/\xc3\x28 invalid utf-8 \xe2\x82", "/"};

    std::string list = "# dropped\r\n";
    for (const std::string& p : paths) {
        const std::string uri = FileUriFromPath(p);
        // A bare CR or LF could split the item across lines when the list is read.
        EXPECT_EQ(uri.find_first_of("\r\n #?"), std::string::npos) << uri;
        list += uri + "\r\n";
    }
    EXPECT_EQ(LocalPathsFromUriList(list), paths);
}

} // namespace
