#include "SyntheticProgram.h"
#include "ToolFixture.h"

#include "SetupSim.h"

#include <gmock/gmock.h>

#include <sstream>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

struct Form {
    const char* what;
    bool singleFile;
};

void PrintTo(const Form& form, std::ostream* out)
{
    *out << form.what;
}

const std::string InstallFolder = "C:\\Program files\\Tree\\";

// An application's tree as a publisher has it, three folders deep, with an empty folder the
// program expects and a shortcut into bin\, made into a package by mkpackage, installed by the
// installer itself on the simulated machine and taken away again by its uninstaller, with a
// file the user added left in bin\plugins\.
class TreeInstallRoundTrip : public ToolTest, public testing::WithParamInterface<Form> {
protected:
    TreeInstallRoundTrip()
    {
        addApplicationTree();
        writeFile(path("setup-built.exe"), synthetic::program());
    }

    // Builds the package in the form under test into machine/pkg, with the setup program that
    // becomes the uninstaller.
    void build()
    {
        std::vector<std::string> options{"--name",     "Tree",        "--folder", "Tree",
                                         "--shortcut", "bin/app.exe", "--setup",  text("setup-built.exe")};
        if (GetParam().singleFile)
            options.push_back("--single-file");
        const ToolResult built = buildPackage(options, "machine/pkg");
        ASSERT_EQ(built.status, 0) << built.err;
        settings.programFile = "C:\\pkg\\setup.exe";
    }

    // The registry lives in registry.txt from run to run, so that the uninstaller finds the
    // install's entry.
    std::string runSilently(const std::string& switches = "/S")
    {
        std::istringstream script;
        std::ostringstream transcript;
        setupsim::runSetupSim(settings, script, transcript, switches, text("registry.txt"));
        return transcript.str();
    }

    const fs::path installed = path("machine/Program files/Tree");
    platform::sim::SimSettings settings = simulatedMachine();
};

TEST_P(TreeInstallRoundTrip, TheSameTreeGoesInAndOnlyTheUsersFileStaysAfterTheUninstall)
{
    build();
    ASSERT_EQ(runSilently(), "exit 0\n");

    // The installer's own files lie beside the tree: the package's configuration, the
    // uninstaller and the record of the folders it made.
    std::set<std::string> ownFiles{"config.txt", "uninstall.exe", "uninstall-folders.txt"};
    std::set<std::string> tree = entries(installed);
    for (const auto& own : ownFiles)
        EXPECT_EQ(tree.erase(own), 1u) << own;
    EXPECT_EQ(tree, entries(path(source)));
    auto files = snapshot(installed);
    for (const auto& own : ownFiles)
        files.erase(own);
    EXPECT_EQ(files, snapshot(path(source)));
    EXPECT_EQ(readFile(path("machine/Programs/Tree/app.lnk")),
              "target=" + InstallFolder + "bin\\app.exe\narguments=\nworkdir=" + InstallFolder + "bin\\\n");

    writeFile(installed / "bin/plugins/settings.ini", "the user's");
    settings.programFile = InstallFolder + "uninstall.exe";
    EXPECT_EQ(runSilently("/S /LOG=C:\\uninstall.log"),
              "exit 0\nremoved after exit " + InstallFolder + "uninstall.exe\n");

    EXPECT_EQ(entries(installed), (std::set<std::string>{"bin", "bin/plugins", "bin/plugins/settings.ini"}));
    EXPECT_FALSE(fs::exists(path("machine/Programs/Tree")));
    const std::string log = readFile(path("machine/uninstall.log"));
    for (const std::string kept : {"bin\\plugins\\", ""})
        EXPECT_THAT(log, testing::HasSubstr("The folder " + InstallFolder + kept +
                                            " was kept because it holds other files . "));
}

INSTANTIATE_TEST_SUITE_P(Forms, TreeInstallRoundTrip,
                         testing::Values(Form{"ThreeFiles", false}, Form{"SingleFile", true}),
                         [](const testing::TestParamInfo<Form>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace mkpackage_test
