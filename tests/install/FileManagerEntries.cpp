#include "FileManagerEntries.h"
#include "InstalledTree.h"
#include "support/Files.h"
#include <gtest/gtest.h>
#include <sys/stat.h>

std::string ThunarSendToPath()
{
    return "Thunar/sendto/" + kAppId + ".desktop";
}

std::string DolphinServiceMenuPath()
{
    return "kio/servicemenus/" + kAppId + ".desktop";
}

std::string NemoActionPath()
{
    return "nemo/actions/" + kAppId + ".nemo_action";
}

namespace {

const std::string kExec = "quillfold %F";

void ExpectDesktopEntryClaimsNoType(const std::string& share)
{
    const std::string entry = ReadFile(share + "/applications/" + kAppId + ".desktop");
    EXPECT_EQ(DesktopEntryValue(entry, "Exec"), kExec);
    // A type listed here would let the desktop make Quillfold what opens folders or files.
    EXPECT_EQ(DesktopEntryValue(entry, "MimeType"), "");
}

void ExpectThunarSendTo(const std::string& share)
{
    const std::string entry = ReadFile(share + "/" + ThunarSendToPath());
    EXPECT_EQ(DesktopEntryValue(entry, "Type"), "Application");
    EXPECT_EQ(DesktopEntryValue(entry, "Name"), "Quillfold");
    EXPECT_EQ(DesktopEntryValue(entry, "Exec"), kExec);
    // Without MimeType, Thunar offers the entry for every selection, folders included.
    EXPECT_EQ(DesktopEntryValue(entry, "MimeType"), "");
}

void ExpectDolphinServiceMenu(const std::string& share)
{
    const std::string path = share + "/" + DolphinServiceMenuPath();
    const std::string menu = ReadFile(path);
    EXPECT_EQ(DesktopEntryValue(menu, "Type"), "Service");
    // KIO's pattern for any file and any folder; a real type here could make Quillfold the
    // program that opens it.
    EXPECT_EQ(DesktopEntryValue(menu, "MimeType"), "all/all;");
    const std::string actions = DesktopEntryValue(menu, "Actions");
    ASSERT_FALSE(actions.empty());
    ASSERT_EQ(actions.find(';'), actions.size() - 1) << "one action: " << actions;
    const std::string group = "Desktop Action " + actions.substr(0, actions.size() - 1);
    EXPECT_EQ(KeyFileValue(menu, group, "Name"), "Rename with Quillfold");
    EXPECT_EQ(KeyFileValue(menu, group, "Exec"), kExec);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE((st.st_mode & 0111) == 0111)
        << "KIO runs a service menu that root does not own only when it is executable";
}

void ExpectNemoAction(const std::string& share)
{
    const std::string action = ReadFile(share + "/" + NemoActionPath());
    const std::string group = "Nemo Action";
    EXPECT_EQ(KeyFileValue(action, group, "Name"), "Rename with Quillfold");
    EXPECT_EQ(KeyFileValue(action, group, "Exec"), kExec);
    EXPECT_EQ(KeyFileValue(action, group, "Selection"), "notnone");
    // "any" alone matches files and folders; Nemo needs Extensions or Mimetypes.
    EXPECT_EQ(KeyFileValue(action, group, "Extensions"), "any;");
    EXPECT_EQ(KeyFileValue(action, group, "Mimetypes"), "");
}

} // namespace

void ExpectFileManagerEntries(const std::string& share)
{
    ExpectDesktopEntryClaimsNoType(share);
    ExpectThunarSendTo(share);
    ExpectDolphinServiceMenu(share);
    ExpectNemoAction(share);
}
