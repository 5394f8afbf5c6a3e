#include "SyntheticProgram.h"
#include "ToolFixture.h"

#include "SetupSim.h"

#include <sstream>

namespace mkpackage_test {
namespace {

// What a publisher packs is what a user gets: a package built by mkpackage, installed by the
// installer itself (headless, on the simulated machine), gives back the source tree byte for
// byte, with its shortcuts and the configuration beside it; as three files or as one.
class InstallRoundTrip : public ToolTest {
protected:
    const std::vector<std::string> options{"--name",     "Round Trip", "--folder",   "RoundTrip",
                                           "--shortcut", "App.exe",    "--shortcut", "readme.txt"};

    InstallRoundTrip()
    {
        addSource("readme.txt", patternBytes(1500, 1));
        addSource("App.exe", patternBytes(300000, 2));
        addSource("empty.dat", "");
        addSource("exactly.kb", patternBytes(1024, 3));
        addSource("one less.kb", patternBytes(1023, 4));
    }

    // Installs, taking every offer, and compares what was installed with the sources; a setup
    // with a program file of its own also leaves `expectedUninstaller` as the uninstaller.
    void installAndCompare(const std::string& expectedConfig, const std::string& expectedUninstaller = "")
    {
        std::istringstream script("click Formx.Go\nclick ULAform.Agree\nclick InstallDirectory.Continue\nok\nok\n");
        std::ostringstream transcript;

        ASSERT_EQ(setupsim::runSetupSim(settings, script, transcript), 0);
        ASSERT_NE(transcript.str().find("exit 0"), std::string::npos) << transcript.str();

        auto installed = snapshot(path("machine/Program files/RoundTrip"));
        EXPECT_EQ(installed["config.txt"], expectedConfig);
        installed.erase("config.txt");
        if (!expectedUninstaller.empty()) {
            EXPECT_TRUE(installed["uninstall.exe"] == expectedUninstaller);
            installed.erase("uninstall.exe");
        }
        EXPECT_EQ(installed, snapshot(path(source)));
        const auto links = snapshot(path("machine/Programs/Round Trip"));
        EXPECT_EQ(links.size(), 2u);
        EXPECT_EQ(links.count("App.lnk"), 1u);
        EXPECT_EQ(links.count("readme.lnk"), 1u);
    }

    platform::sim::SimSettings settings = simulatedMachine();
};

TEST_F(InstallRoundTrip, InstalledTreeEqualsTheSourceTree)
{
    ASSERT_EQ(buildPackage(options, "machine/pkg").status, 0);

    installAndCompare(readFile(path("machine/pkg/config.txt")));
}

// The single file is started from a folder that holds nothing else, under a name of the
// user's choosing.
TEST_F(InstallRoundTrip, SingleFileSetupInstallsTheSameFromAnyFolderUnderAnyName)
{
    writeFile(path("setup-built.exe"), synthetic::program());
    auto singleFile = options;
    singleFile.insert(singleFile.end(), {"--setup", text("setup-built.exe"), "--single-file"});
    ASSERT_EQ(buildPackage(singleFile, "machine/Downloads").status, 0);
    ASSERT_EQ(buildPackage(options, "three-files").status, 0);
    std::filesystem::rename(path("machine/Downloads/setup.exe"), path("machine/Downloads/RoundTrip-1.0.exe"));
    settings.programFile = "C:\\Downloads\\RoundTrip-1.0.exe";

    // The uninstaller is the program alone: the package stays behind in the download.
    installAndCompare(readFile(path("three-files/config.txt")), synthetic::program());
}

}  // namespace
}  // namespace mkpackage_test
