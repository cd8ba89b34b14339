// scripts/install-deps.sh against stand-ins for dpkg-query, apt-get, sudo and id, which
// write down every call: what it asks apt for, and that it never lets apt remove a package.
#include "RunProcess.h"
#include "support/TempDir.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>

namespace {

const std::string kScript = QUILLFOLD_SOURCE_DIR "/scripts/install-deps.sh";

// The stand-ins. dpkg-query knows the packages in the file `installed`; apt-get installs
// into it, except the packages in `conflicting`, which it could only install by removing
// fuse3 and ntfs-3g, as apt does with fuse on a desktop.
const char* const kStandIns[][2] = {
    {"dpkg-query", "grep -qx \"${@: -1}\" \"$STUBS/installed\" && echo 'install ok installed'\n"},
    {"sudo", "echo \"sudo $*\" >>\"$STUBS/calls\"\nexec \"$@\"\n"},
    {"id", "echo 1000\n"},
    {"apt-get",
     "echo \"apt-get $*\" >>\"$STUBS/calls\"\n"
     "[ \"$1\" = update ] && exit 0\n"
     "wanted=$(printf '%s\\n' \"$@\" | grep -v '^-' | grep -v '^install$')\n"
     "if printf '%s\\n' $wanted | grep -qxFf \"$STUBS/conflicting\"; then\n"
     "  case \" $* \" in\n"
     "    *' -s '*) printf 'Remv fuse3 [3.14.0-4]\\nRemv ntfs-3g [1:2022.10.3-1]\\n'; exit 0 ;;\n"
     "    *' --no-remove '*) echo 'E: Packages need to be removed but remove is disabled.' >&2; exit 100 ;;\n"
     "    *) echo 'removed fuse3 ntfs-3g' >>\"$STUBS/calls\"; exit 0 ;;\n"
     "  esac\n"
     "fi\n"
     "case \" $* \" in *' -s '*) exit 0 ;; esac\n"
     "printf '%s\\n' $wanted >>\"$STUBS/installed\"\n"},
};

std::vector<std::string> Lines(const std::string& text)
{
    // A final newline adds no empty last line, and empty text gives an empty vector; the tests
    // rely on that when they compare Calls() with an empty list.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class SetupScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [name, body] : kStandIns) {
            WriteFile(m_stubs / name, std::string("#!/bin/bash\n") + body);
            // The script starts them by name, which needs the execute bit. A failure here also
            // keeps the test body from running.
            ASSERT_EQ(chmod((m_stubs / name).c_str(), 0755), 0);
        }
        // The files must exist before the first call, since grep reads two of them. An empty
        // conflicting file holds no pattern, so it matches no package.
        WriteFile(m_stubs / "installed", "");
        WriteFile(m_stubs / "conflicting", "");
        WriteFile(m_stubs / "calls", "");
    }

    ProcessResult Run(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"/bin/bash", kScript});
        return RunProcess(args,
                          EnvironmentWith({{"PATH", m_stubs.path() + ":/usr/bin:/bin"}, {"STUBS", m_stubs.path()}}));
    }
    // Asks the script itself for the package names, so the tests need no list of their own that
    // would have to follow the script's.
    std::vector<std::string> Packages(const std::vector<std::string>& groups)
    {
        std::vector<std::string> args = {"--list"};
        args.insert(args.end(), groups.begin(), groups.end());
        const ProcessResult listed = Run(args);
        EXPECT_EQ(listed.exitCode, 0) << listed.err;
        return Lines(listed.out);
    }
    void MarkInstalled(const std::vector<std::string>& packages)
    {
        std::string text;
        for (const std::string& p : packages)
            text += p + "\n";
        WriteFile(m_stubs / "installed", ReadFile(m_stubs / "installed") + text);
    }
    std::vector<std::string> Calls() { return Lines(ReadFile(m_stubs / "calls")); }

    TempDir m_stubs;
};

using Groups = std::vector<std::string>;
// The last group tells one set from another, which is why the failure messages print back().
const Groups kGroupSets[] = {{"build"}, {"build", "test"}, {"build", "fuzz"}, {"build", "bench"}, {"build", "package"}};

TEST_F(SetupScript, EveryGroupListsPackages)
{
    for (const Groups& groups : kGroupSets)
        EXPECT_FALSE(Packages(groups).empty()) << groups.back();
}

TEST_F(SetupScript, RunningNeedsNoneOfTheTestBenchOrFuzzTools)
{
    const std::vector<std::string> build = Packages({"build"});
    for (const char* group : {"test", "fuzz", "bench"}) {
        // The group is asked for alone, so a shared name means that the group itself lists a
        // package of build.
        for (const std::string& p : Packages({group}))
            EXPECT_EQ(std::count(build.begin(), build.end(), p), 0) << p << " of " << group << " is in build";
    }
}

TEST_F(SetupScript, CallsNeitherAptNorSudoWhenEverythingIsThere)
{
    for (const Groups& groups : kGroupSets) {
        MarkInstalled(Packages(groups));
        const ProcessResult r = Run(groups);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        // Neither installed nor calls is reset between the rounds, so a call made in an earlier
        // round would still show up here.
        EXPECT_EQ(Calls(), std::vector<std::string>{}) << groups.back();
    }
}

TEST_F(SetupScript, InstallsOnlyWhatIsMissingAndNeverLetsAptRemove)
{
    const std::vector<std::string> wanted = Packages({"build", "test"});
    ASSERT_GE(wanted.size(), 3u);
    // The first and third packages are missing and the second is there: of a, b, c, d, the script
    // must ask for a and c. A package already present between two missing ones shows that it
    // checks each and does not stop at the first one found.
    const std::vector<std::string> missing = {wanted[0], wanted[2]};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (i != 0 && i != 2)
            MarkInstalled({wanted[i]});
    }
    const ProcessResult r = Run({"build", "test"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> calls = Calls();
    ASSERT_EQ(calls.size(), 4u) << ReadFile(m_stubs / "calls");
    EXPECT_EQ(calls[1], "apt-get update -qq");
    EXPECT_EQ(calls[3], "apt-get install -y -qq --no-remove --no-install-recommends " + missing[0] + " " + missing[1]);
    EXPECT_EQ(calls[2], "sudo " + calls[3]);
    // The second run finds everything.
    WriteFile(m_stubs / "calls", "");
    EXPECT_EQ(Run({"build", "test"}).exitCode, 0);
    EXPECT_EQ(Calls(), std::vector<std::string>{});
}

TEST_F(SetupScript, StopsAndSaysWhyWhenAPackageWouldRemoveAnother)
{
    const std::vector<std::string> wanted = Packages({"build", "test"});
    // The first two packages stay missing, and only the second conflicts, so the script has one
    // harmless package and one harmful one to tell apart.
    MarkInstalled(std::vector<std::string>(wanted.begin() + 2, wanted.end()));
    WriteFile(m_stubs / "conflicting", wanted[1] + "\n");

    const ProcessResult r = Run({"build", "test"});
    EXPECT_NE(r.exitCode, 0);
    const std::string calls = ReadFile(m_stubs / "calls");
    EXPECT_EQ(calls.find("removed fuse3"), std::string::npos) << calls;
    std::vector<std::string> said;
    for (const std::string& line : Lines(r.err)) {
        // Standard error may also carry apt's own "E:" line, so only lines with the script's
        // prefix are counted as its explanation.
        if (line.rfind("install-deps: ", 0) == 0)
            said.push_back(line);
    }
    ASSERT_EQ(said.size(), 1u) << r.err;
    EXPECT_NE(said[0].find(wanted[1]), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("fuse3 ntfs-3g"), std::string::npos) << said[0];
    // The first package is missing too but removes nothing, so the message must not blame it.
    EXPECT_EQ(said[0].find(wanted[0]), std::string::npos) << said[0];
}

TEST_F(SetupScript, RefusesAnUnknownGroup)
{
    // The valid group comes first, so this also shows that nothing is installed for it before the
    // unknown one is noticed.
    const ProcessResult r = Run({"build", "everything"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("everything"), std::string::npos);
    EXPECT_EQ(Calls(), std::vector<std::string>{});
}

// On this machine, with what it has installed (fuse3 and ntfs-3g on a desktop), apt can
// take every package that any target asks for without removing one.
TEST(SetupPackages, CoexistWithWhatThisMachineHas)
{
    // This is the real apt-get; -s only simulates, so it needs no root rights and changes nothing.
    std::vector<std::string> args = {"apt-get", "install", "-s", "--no-remove"};
    const ProcessResult listed =
        RunProcess({"/bin/bash", kScript, "--list", "build", "test", "fuzz", "bench", "package"}, EnvironmentWith({}));
    ASSERT_EQ(listed.exitCode, 0);
    for (const std::string& p : Lines(listed.out))
        args.push_back(p);
    // The C locale keeps apt's messages in English, which the text searches below depend on.
    const ProcessResult r = RunProcess(args, EnvironmentWith({{"LC_ALL", "C"}}));
    if (r.err.find("Unable to locate package") != std::string::npos)
        GTEST_SKIP() << "apt's package lists are missing here: " << r.err;
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    for (const std::string& line : Lines(r.out))
        EXPECT_NE(line.rfind("Remv ", 0), 0u) << line;
}

// Each make target sets up the groups that it needs, on a machine that has none of them:
// a target whose prerequisite asks for packages of its own must still get its own.
TEST(SetupPackages, EveryMakeTargetAsksForItsGroups)
{
    // The sets are compared whole, so a target fails for a group too many as well as for one it
    // lacks.
    const std::map<std::string, std::set<std::string>> kNeeds = {
        {"run", {"build"}},          {"test", {"build", "test"}},           {"test-sanitize", {"build", "test"}},
        {"soak", {"build", "test"}}, {"bench", {"build", "bench"}},         {"fuzz", {"build", "fuzz"}},
        {"windows", {"windows"}},    {"test-windows", {"windows", "wine"}}, {"package", {"build", "package"}}};
    for (const auto& [target, needs] : kNeeds) {
        // With -n make prints the commands without running them. MAKEFLAGS and MAKELEVEL are
        // removed because the tests may themselves be started by make, whose options would
        // otherwise pass into this one.
        const ProcessResult r = RunProcess({"make", "-n", "-C", QUILLFOLD_SOURCE_DIR, target},
                                           EnvironmentWith({{"MAKEFLAGS", std::nullopt}, {"MAKELEVEL", std::nullopt}}));
        ASSERT_EQ(r.exitCode, 0) << target << ": " << r.err;
        std::set<std::string> asked;
        for (const std::string& line : Lines(r.out)) {
            const std::size_t call = line.find("scripts/install-deps.sh ");
            if (call == std::string::npos)
                continue;
            // Takes the words after the script's name: "scripts/install-deps.sh build test" adds
            // build and test. Several calls for one target add to the same set, so groups asked
            // for by a prerequisite count too.
            std::istringstream groups(line.substr(call + std::string("scripts/install-deps.sh ").size()));
            for (std::string group; groups >> group;)
                asked.insert(group);
        }
        EXPECT_EQ(asked, needs) << target;
    }
}

} // namespace
