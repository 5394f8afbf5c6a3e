// A single-file setup: the program carries its package, installs from it whatever lies in the
// current folder, and refuses at once, creating nothing, when its own file is damaged.
#include "ScenarioTest.h"
#include "SyntheticProgram.h"

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

const char* const SetupPath = "C:\\Downloads\\setup.exe";

class SingleFileScenario : public ScenarioTest {
protected:
    SingleFileScenario()
    {
        makeFolder("C:\\Downloads");
        settings.programFile = SetupPath;
    }

    void writeSetup(const std::string& bytes) { writeFile(SetupPath, bytes); }
};

std::string singleFileSetup(const Package& package)
{
    return synthetic::withPackage(synthetic::program(), package.configText(), package.data);
}

// A package in the current folder that must not be the one installed.
Package decoyPackage()
{
    Package decoy = makePackage({{"other.txt", 10}});
    decoy.line(0) = "Other Program";
    return decoy;
}

TEST_F(SingleFileScenario, InstallsWhatItCarriesAsTheThreeFilePackageWouldAndIgnoresTheCurrentFolder)
{
    const Package package = demoPackage();
    writeSetup(synthetic::signedWith(singleFileSetup(package)));
    writePackage(decoyPackage());

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_EQ(session.status, 0);
    EXPECT_THAT(session.transcript,
                ElementsAreArray(demoStartup() + ReachingTheProgressWindow + DemoCopyProgress + closingBoxes()));
    EXPECT_EQ(readFile(InstallFolder + "demo.exe"), package.bytesOf(1));
    EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.bytesOf(2));
    EXPECT_EQ(readFile(InstallFolder + "config.txt"), package.configText());
    EXPECT_FALSE(exists(InstallFolder + "other.txt"));
}

TEST_F(SingleFileScenario, PlainProgramInstallsFromTheCurrentFolderAsBefore)
{
    const Package package = demoPackage();
    writeSetup(synthetic::program());
    writePackage(package);

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(session.transcript,
                ElementsAreArray(demoStartup() + ReachingTheProgressWindow + DemoCopyProgress + closingBoxes()));
    EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.bytesOf(2));
}

TEST_F(SingleFileScenario, DamagedSetupSaysSoAndEndsBeforeAnyWindowCreatingNothing)
{
    const std::string whole = singleFileSetup(demoPackage());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"download cut short", whole.substr(0, whole.size() - 100)},
        {"byte appended", whole + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeSetup(c.bytes);
        writePackage(decoyPackage());
        const auto before = allEntries();

        const Session session = run({"ok"});

        EXPECT_THAT(
            session.transcript,
            ElementsAreArray(Lines{error("This setup file is damaged. Please download it again."), "> ok", "exit 1"}));
        EXPECT_EQ(allEntries(), before);
    }
}

}  // namespace
}  // namespace scenario
