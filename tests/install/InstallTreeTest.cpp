// What `make install` puts on a machine: the build installed with DESTDIR beneath a
// scratch folder, under the default prefix, and checked as a desktop would read it.
#include "FileManagerEntries.h"
#include "InstalledTree.h"
#include "app/CommandLine.h"
#include "res/IconDrawing.h"
#include "support/TempDir.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace {

// Absolute, because DESTDIR is put in front of it: the program lands in the scratch folder under
// usr/local/bin.
const std::string kPrefix = "/usr/local";

// Installs once for the whole suite, and all its tests read the same tree. A test that writes into
// the tree therefore affects those that run after it.
class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_root = std::make_unique<TempDir>();
        // DESTDIR changes only where the files are written; the install rules still see /usr/local
        // as the prefix.
        const ProcessResult r = RunProcess({"cmake", "--install", kBuildDir, "--prefix", kPrefix},
                                           EnvironmentWith({{"DESTDIR", s_root->path()}}));
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    }
    static void TearDownTestSuite() { s_root.reset(); }

    static std::string Installed(const std::string& path) { return s_root->path() + kPrefix + "/" + path; }
    static std::string DesktopEntryPath() { return Installed("share/applications/" + kAppId + ".desktop"); }
    static std::string MetainfoPath() { return Installed("share/metainfo/" + kAppId + ".metainfo.xml"); }
    static std::string ManPagePath() { return Installed("share/man/man1/quillfold.1.gz"); }

    static std::unique_ptr<TempDir> s_root;
};
std::unique_ptr<TempDir> InstalledTree::s_root;

// The complete list, compared exactly: a new install rule needs its file added here, or the test
// of the tree fails.
std::vector<std::string> ExpectedFiles()
{
    std::vector<std::string> files = {"bin/quillfold",
                                      "share/applications/" + kAppId + ".desktop",
                                      "share/metainfo/" + kAppId + ".metainfo.xml",
                                      "share/man/man1/quillfold.1.gz",
                                      "share/icons/hicolor/scalable/apps/" + kIconName + ".svg",
                                      "share/" + ThunarSendToPath(),
                                      "share/" + DolphinServiceMenuPath(),
                                      "share/" + NemoActionPath()};
    // A size of 48, for example, gives the folder "48x48".
    for (int size : kThemeIconSizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        files.push_back("share/icons/hicolor/" + folder + "/apps/" + kIconName + ".png");
    }
    return files;
}

TEST_F(InstalledTree, HoldsEveryFileAndNothingOutsideThePrefix)
{
    std::vector<std::string> expected;
    // The leading slash is dropped because the paths are compared relative to the scratch folder,
    // as in "usr/local/bin/quillfold".
    for (const std::string& file : ExpectedFiles())
        expected.push_back(kPrefix.substr(1) + "/" + file);
    std::vector<std::string> installed = FilesBeneath(s_root->path());
    // Comparing vectors depends on order, so both sides are sorted. A missing file and an extra
    // one both show up as a difference.
    std::sort(expected.begin(), expected.end());
    std::sort(installed.begin(), installed.end());
    EXPECT_EQ(installed, expected);
    struct stat st {};
    ASSERT_EQ(stat(Installed("bin/quillfold").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IXOTH, 0u) << "anyone may run the program";
}

TEST_F(InstalledTree, ProgramRuns)
{
    const ProcessResult r = RunProcess({Installed("bin/quillfold"), "--version"}, EnvironmentWith({}));
    EXPECT_EQ(r.exitCode, 0);
    // The whole output is compared, so any additional line fails too.
    EXPECT_EQ(r.out, "quillfold " + kVersion + "\n");
}

TEST_F(InstalledTree, DesktopEntryAndFileManagerMenusPassTheSelection)
{
    // The same constant names the icon files in ExpectedFiles, which ties the entry to icons that
    // are really installed.
    EXPECT_EQ(DesktopEntryValue(ReadFile(DesktopEntryPath()), "Icon"), kIconName);
    ExpectFileManagerEntries(Installed("share"));
}

TEST_F(InstalledTree, MetainfoNamesTheDesktopEntryAndTheRelease)
{
    // The metainfo is searched as text, not parsed, so spacing and the order of attributes matter.
    // The release tag is left open after its version because more attributes may follow.
    const std::string metainfo = ReadFile(MetainfoPath());
    EXPECT_NE(metainfo.find("<id>" + kAppId + "</id>"), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + kAppId + ".desktop</launchable>"), std::string::npos);
    EXPECT_NE(metainfo.find("<release version=\"" + kVersion + "\""), std::string::npos);
}

TEST_F(InstalledTree, DesktopEntriesAndMetainfoPassTheirValidators)
{
    // GTEST_SKIP returns from the test, so without the tools none of the checks below run.
    if (!HaveCommands({"desktop-file-validate", "appstreamcli"}))
        GTEST_SKIP() << "desktop-file-validate or appstreamcli is missing (make test installs them)";
    // Thunar reads its Send To entries as desktop entries of their own.
    for (const std::string& entry : {DesktopEntryPath(), Installed("share/" + ThunarSendToPath())}) {
        const ProcessResult desktop = RunProcess({"desktop-file-validate", entry}, EnvironmentWith({}));
        EXPECT_EQ(desktop.exitCode, 0) << entry;
        // The output must be empty as well, since the validator can print warnings and still exit
        // with 0.
        EXPECT_EQ(desktop.out + desktop.err, "") << entry;
    }
    // With --no-net the result does not depend on whether the machine can reach the addresses in
    // the metainfo.
    const ProcessResult metainfo =
        RunProcess({"appstreamcli", "validate", "--no-net", MetainfoPath()}, EnvironmentWith({}));
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out << metainfo.err;
}

// GLib, as GTK file managers use it, finds the programs for a type through the
// applications folder's cache, which make install (and, for the package, a trigger of
// desktop-file-utils) brings up to date; it lists only programs it can find on the PATH.
// Quillfold is in no list, so it can never become what opens a folder or a file.
TEST_F(InstalledTree, NoTypeOpensWithIt)
{
    if (!HaveCommands({"update-desktop-database", "gio"}))
        GTEST_SKIP() << "update-desktop-database or gio is missing (make test installs them)";
    // Writes its cache into the shared tree. GoogleTest runs tests in the order they are declared
    // unless told otherwise, so the exact file list has been compared by then.
    ASSERT_EQ(RunProcess({"update-desktop-database", Installed("share/applications")}, EnvironmentWith({})).exitCode,
              0);
    TempDir home;
    // Home, data and config point into an empty scratch folder, so the user's own choices of
    // programs play no part. The installed share folder and bin are on the search paths because
    // otherwise GLib could not find Quillfold at all, and its absence from the lists would prove
    // nothing.
    const EnvChanges desktop = {{"HOME", home.path()},
                                {"XDG_DATA_HOME", home / "data"},
                                {"XDG_CONFIG_HOME", home / "config"},
                                {"XDG_DATA_DIRS", Installed("share") + ":/usr/share"},
                                {"PATH", Installed("bin") + ":/usr/bin:/bin"}};
    // The type of folders, and the general one for data of no known type.
    for (const char* type : {"inode/directory", "application/octet-stream"}) {
        const ProcessResult r = RunProcess({"gio", "mime", type}, EnvironmentWith(desktop));
        EXPECT_EQ(r.exitCode, 0) << type << ": " << r.err;
        EXPECT_TRUE(r.out.find(kAppId) == std::string::npos) << type << ":\n" << r.out;
    }
}

TEST_F(InstalledTree, ManPageIsCleanAndNamesEveryOption)
{
    const std::string page = Gunzipped(ManPagePath());
    // Fatal, because the later checks mean nothing if the page could not be unpacked. This and the
    // version are checked before the skip, so they hold even where groff is missing.
    ASSERT_NE(page.find(".TH QUILLFOLD 1"), std::string::npos);
    EXPECT_NE(page.find("Quillfold " + kVersion), std::string::npos);
    if (!HaveCommands({"groff"}))
        GTEST_SKIP() << "groff is missing (make test installs groff-base)";
    TempDir dir;
    WriteFile(dir / "quillfold.1", page);
    // Plain text: no escape sequences and no overstruck bold or underlined letters.
    const ProcessResult r =
        RunProcess({"groff", "-man", "-Tascii", "-ww", "-P-cbou", dir / "quillfold.1"}, EnvironmentWith({}));
    EXPECT_EQ(r.exitCode, 0);
    // With -ww groff turns on all its warnings and writes them to the error stream, so a clean
    // page leaves it empty.
    EXPECT_EQ(r.err, "") << "groff warns";
    const std::string& text = r.out;
    // The options are taken from the program's own usage text, so an option added there must also
    // be in the man page.
    std::istringstream usage(UsageText());
    for (std::string word; usage >> word;) {
        // A lone "-" is passed over, as it names no option.
        if (word.rfind("-", 0) == 0 && word.size() > 1) {
            // Cuts the commas after an option in a list: "-h," has its last other character at 1,
            // so it is erased from 2 and "-h" is left.
            word.erase(word.find_last_not_of(",") + 1);
            EXPECT_NE(text.find(word), std::string::npos) << word << " is not in the man page";
        }
    }
}

} // namespace
