// What `make package` makes: a Debian package, built here by CPack from this build into a
// scratch folder, unpacked with dpkg -x and run from there.
#include "FileManagerEntries.h"
#include "InstalledTree.h"
#include "support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(Package, InstallsAndRunsFromAScratchRoot)
{
    // dpkg-shlibdeps and file are not started by this test itself; CPack runs them to work out the
    // Depends field checked below.
    if (!HaveCommands({"cpack", "dpkg-deb", "dpkg-shlibdeps", "file"}))
        GTEST_SKIP() << "building a package needs cpack, dpkg-dev and file (make test installs them)";
    TempDir scratch;
    const ProcessResult built =
        RunProcess({"cpack", "-G", "DEB", "--config", kBuildDir + "/CPackConfig.cmake", "-B", scratch / "out"},
                   EnvironmentWith({}));
    ASSERT_EQ(built.exitCode, 0) << built.out << built.err;
    std::vector<std::string> packages;
    // The listing does not go into subfolders, so a copy of the package in CPack's own working
    // folder is not counted as a second one.
    for (const auto& entry : std::filesystem::directory_iterator(scratch / "out")) {
        if (entry.path().extension() == ".deb")
            packages.push_back(entry.path().string());
    }
    // This has to stop the test, since packages[0] below needs an element.
    ASSERT_EQ(packages.size(), 1u) << built.out;
    const std::string deb = packages[0];

    const ProcessResult fields =
        RunProcess({"dpkg-deb", "-f", deb, "Package", "Version", "Depends"}, EnvironmentWith({}));
    // Asked for several fields, dpkg-deb prints each as "Name: value". The newline in the searched
    // text makes the value match to its end: version 1.2 is not found in "Version: 1.2.1".
    EXPECT_NE(fields.out.find("Package: quillfold\n"), std::string::npos) << fields.out;
    EXPECT_NE(fields.out.find("Version: " + kVersion + "\n"), std::string::npos) << fields.out;
    // dpkg-shlibdeps names the package of each library the program links, with the least
    // version that has every symbol it uses.
    for (const char* library : {"libqt6widgets6 (>= ", "libqt6gui6 (>= ", "libqt6core6 (>= ", "libc6 (>= "})
        EXPECT_NE(fields.out.find(library), std::string::npos) << library << " in " << fields.out;

    const std::string root = scratch / "root";
    // dpkg -x only unpacks the files: it runs no maintainer scripts and records nothing in the
    // package database, so the test needs no root rights.
    ASSERT_EQ(RunProcess({"dpkg", "-x", deb, root}, EnvironmentWith({})).exitCode, 0);
    const ProcessResult version = RunProcess({root + "/usr/bin/quillfold", "--version"}, EnvironmentWith({}));
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "quillfold " + kVersion + "\n");
    // The man page path is wrapped in std::string because a braced list in a range-for needs one
    // element type, and the other paths are already strings.
    for (const std::string& file :
         {"/usr/share/applications/" + kAppId + ".desktop", "/usr/share/metainfo/" + kAppId + ".metainfo.xml",
          "/usr/share/icons/hicolor/scalable/apps/" + kIconName + ".svg",
          std::string("/usr/share/man/man1/quillfold.1.gz"), "/usr/share/" + ThunarSendToPath(),
          "/usr/share/" + DolphinServiceMenuPath(), "/usr/share/" + NemoActionPath()})
        EXPECT_TRUE(std::filesystem::is_regular_file(root + file)) << file;
    ExpectFileManagerEntries(root + "/usr/share");
}

} // namespace
