// A single-file setup: the program carries its package, installs from it whatever lies in the
// current folder, with or without switches, checks it against its checksum list, and refuses
// at once, creating nothing, when its own file is damaged.
#include "SingleFileScenario.h"
#include "SyntheticProgram.h"

namespace scenario {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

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

    expectDemoInstalled(package);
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

// A byte changed inside a carried file after signing: the signature no longer holds, which the
// installer does not look at, but the checksum list in the carried config.txt catches it.
TEST_F(SingleFileScenario, ByteChangedInTheCarriedDataAfterSigningIsCaughtByTheChecksumList)
{
    Package package = demoPackage();
    addChecksumList(package);
    const std::string unsignedSetup = singleFileSetup(package);
    std::string setup = synthetic::signedWith(unsignedSetup);
    // The last byte of the data: inside readme.txt, the second file.
    setup[unsignedSetup.size() - 1] ^= 0x01;
    writeSetup(setup);

    const Session session = run(GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(after(session.transcript, "show Gaugeform"),
                ElementsAreArray(DemoCopyProgress + Lines{error("The file readme.txt of Demo Writer is damaged: its "
                                                                "bytes in installdat.dat do not match its SHA-256. "
                                                                "Please obtain the package again."),
                                                          "> ok", "idle Formx"}));
    EXPECT_EQ(readFile(InstallFolder + "demo.exe"), package.bytesOf(1));
    EXPECT_FALSE(exists(InstallFolder + "readme.txt"));
    EXPECT_FALSE(exists(InstallFolder + "config.txt"));
}

// Started with switches, the single file installs what it carries, as the wizard would.
TEST_F(SingleFileScenario, VerySilentInstallsWhatItCarries)
{
    Package package = demoPackage();
    addChecksumList(package);
    writeSetup(singleFileSetup(package));
    writePackage(decoyPackage());

    const Session session = runWith("/VERYSILENT /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
    EXPECT_EQ(readFile(InstallFolder + "demo.exe"), package.bytesOf(1));
    EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.bytesOf(2));
    EXPECT_EQ(readFile(InstallFolder + "config.txt"), package.configText());
    EXPECT_FALSE(exists(InstallFolder + "other.txt"));
    EXPECT_THAT(readFile("C:\\setup.log"), HasSubstr("Result: exit code 0 (installed)"));
}

TEST_F(SingleFileScenario, VerySilentEndsWithExitCodeOneWhenTheSetupIsDamaged)
{
    const std::string whole = singleFileSetup(demoPackage());
    writeSetup(whole.substr(0, whole.size() - 1));
    writePackage(decoyPackage());
    std::set<std::string> before = allEntries();

    const Session session = runWith("/VERYSILENT /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 1"));
    const std::string log = readFile("C:\\setup.log");
    EXPECT_THAT(log, HasSubstr("Error: This setup file is damaged. Please download it again.\r\n"));
    EXPECT_THAT(log, HasSubstr("Result: exit code 1 ("));
    before.insert("C:\\setup.log");
    EXPECT_EQ(allEntries(), before);
}

// The program file is now the data file too: a packed file may not land on it by any spelling,
// and a packed file named as a three-file package's data file is an ordinary file here.
TEST_F(SingleFileScenario, OwnFileIsNeverWrittenAndNoOtherIsTakenForIt)
{
    const struct {
        const char* packedName;
        std::string refusedPath;  // empty when the install goes through
    } cases[] = {
        {"Setup.EXE", "C:\\\\Downloads\\Setup.EXE"},
        {"installdat.dat", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packedName);
        Package package = makePackage({{"readme.txt", 5}, {c.packedName, 10}});
        package.line(1) = "Downloads\\";
        const std::string setup = singleFileSetup(package);
        writeSetup(setup);

        const bool refused = !c.refusedPath.empty();
        const Session session = run(Lines{"click Formx.Go", "click ULAform.Agree", "dir C:\\",
                                          "click InstallDirectory.Continue"} +
                                    (refused ? Lines{"ok"} : Lines{"ok", "ok"}));

        EXPECT_EQ(readFile(SetupPath), setup);
        if (refused) {
            EXPECT_THAT(session.transcript, ::testing::Contains(error("Cannot create file " + c.refusedPath + ".")));
            EXPECT_EQ(session.transcript.back(), "idle Formx");
        } else {
            EXPECT_EQ(session.transcript.back(), "exit 0");
            EXPECT_EQ(readFile("C:\\Downloads\\installdat.dat"), package.bytesOf(2));
        }
    }
}

}  // namespace
}  // namespace scenario
