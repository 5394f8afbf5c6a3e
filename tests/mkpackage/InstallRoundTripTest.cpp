#include "ToolFixture.h"
#include "install/ProgramsFolderKey.h"

#include "SetupSim.h"

#include <sstream>

namespace mkpackage_test {
namespace {

// What a publisher packs is what a user gets: a package built by mkpackage, installed by the
// installer itself (headless, on the simulated machine), gives back the source tree byte for
// byte, with its shortcuts and the configuration beside it.
class InstallRoundTrip : public ToolTest {};

TEST_F(InstallRoundTrip, InstalledTreeEqualsTheSourceTree)
{
    addSource("readme.txt", patternBytes(1500, 1));
    addSource("App.exe", patternBytes(300000, 2));
    addSource("empty.dat", "");
    addSource("exactly.kb", patternBytes(1024, 3));
    addSource("one less.kb", patternBytes(1023, 4));
    ASSERT_EQ(buildPackage({"--name", "Round Trip", "--folder", "RoundTrip", "--shortcut", "App.exe", "--shortcut",
                            "readme.txt"},
                           "machine/pkg")
                  .status,
              0);
    std::filesystem::create_directories(path("machine/Program files"));
    std::filesystem::create_directories(path("machine/Programs"));

    platform::sim::SimSettings settings;
    settings.drives['C'].hostFolder = text("machine");
    settings.drives['C'].freeSpace = 1'000'000'000;
    settings.currentDirectory = "C:\\pkg";
    settings.registry.push_back(
        {install::ExplorerKey, install::ShellFoldersKey, install::ProgramsValue, std::string("C:\\Programs")});
    std::istringstream script("click Formx.Go\nclick ULAform.Agree\nclick InstallDirectory.Continue\nok\nok\n");
    std::ostringstream transcript;

    ASSERT_EQ(setupsim::runSetupSim(settings, script, transcript), 0);
    ASSERT_NE(transcript.str().find("exit 0"), std::string::npos) << transcript.str();

    auto installed = snapshot(path("machine/Program files/RoundTrip"));
    EXPECT_EQ(installed["config.txt"], readFile(path("machine/pkg/config.txt")));
    installed.erase("config.txt");
    EXPECT_EQ(installed, snapshot(path(source)));
    const auto links = snapshot(path("machine/Programs/Round Trip"));
    EXPECT_EQ(links.size(), 2u);
    EXPECT_EQ(links.count("App.lnk"), 1u);
    EXPECT_EQ(links.count("readme.lnk"), 1u);
}

}  // namespace
}  // namespace mkpackage_test
