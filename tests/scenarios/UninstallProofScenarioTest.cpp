#include "UninstallScenario.h"

#include <filesystem>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// What the uninstaller proves before it removes anything: names that stay in their folder,
// no link on the way, an install folder that its entry names, and the uninstaller copied there.
class UninstallProof : public UninstallScenario {
protected:
    UninstallProof()
    {
        makeFolder("C:\\Outside");
        writeFile("C:\\Outside\\victim.txt", "keep me");
        writeFile("C:\\Outside\\demo.lnk", "keep me too");
    }

    // Makes `windowsPath` a host symbolic link to the folder or file `target`.
    void plantLink(const std::string& windowsPath, const std::string& target)
    {
        std::filesystem::create_symlink(hostPath(target), hostPath(windowsPath));
    }

    void expectOutsideUntouched()
    {
        EXPECT_EQ(readFile("C:\\Outside\\victim.txt"), "keep me");
        EXPECT_EQ(readFile("C:\\Outside\\demo.lnk"), "keep me too");
    }
};

// A file in a folder is a record's name like any other, but the folder that holds it is no
// way out: a link planted in its place is refused, and nothing behind it is removed.
TEST_F(UninstallProof, ARecordNameThroughALinkedFolderRemovesNothingBehindTheLink)
{
    install();
    plantLink(InstallFolder + "sub", "C:\\Outside");
    Package tampered = demoPackage();
    tampered.line(8) = "sub\\victim.txt";
    writePackage(tampered, "C:\\Program files\\DemoWriter");
    std::filesystem::remove(hostPath(InstallFolder + "installdat.dat"));

    const Session session = uninstall("/S /LOG=C:\\uninstall.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    EXPECT_THAT(logEvents("C:\\uninstall.log"), Contains(InstallFolder + "sub\\victim.txt (File access denied)"));
    expectOutsideUntouched();
    EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));
}

// A folder of the installed tree turned into a link, two levels above a file: what lies behind
// it is not the install's, however far down the file is.
TEST_F(UninstallProof, ALinkFurtherUpTheInstalledTreeIsNotFollowed)
{
    writePackage(makePackage({{"app.exe", 100}, {"old\\deep\\o.txt", 20}}));
    install();
    makeFolder("C:\\Outside\\deep");
    writeFile("C:\\Outside\\deep\\o.txt", "keep me");
    std::filesystem::remove_all(hostPath(InstallFolder + "old"));
    plantLink(InstallFolder + "old", "C:\\Outside");

    const Session session = uninstall("/S /LOG=C:\\uninstall.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    const Lines events = logEvents("C:\\uninstall.log");
    EXPECT_THAT(events, Contains(InstallFolder + "old\\deep\\o.txt (File access denied)"));
    EXPECT_EQ(readFile("C:\\Outside\\deep\\o.txt"), "keep me");
    expectOutsideUntouched();
}

// The record's checksum list names a version that no installer knows.
TEST_F(UninstallProof, ADamagedRecordIsReportedInWholeSentences)
{
    install();
    Package tampered = demoPackage();
    addChecksumList(tampered);
    tampered.line(12) = "#taviro-sha256-v9";
    writePackage(tampered, "C:\\Program files\\DemoWriter");
    std::filesystem::remove(hostPath(InstallFolder + "installdat.dat"));

    EXPECT_THAT(uninstall("", {"ok"}).transcript,
                ElementsAre(HasSubstr("Please obtain the package again. Nothing was removed."), "> ok", "exit 1"));
}

// A packed file's name, and the group folder, each turned into a link to the folder outside.
TEST_F(UninstallProof, ALinkInAnInstalledPlaceIsNotFollowed)
{
    install();
    std::filesystem::remove(hostPath(InstallFolder + "readme.txt"));
    plantLink(InstallFolder + "readme.txt", "C:\\Outside\\victim.txt");
    std::filesystem::remove_all(hostPath("C:\\Programs\\Demo Writer"));
    plantLink("C:\\Programs\\Demo Writer", "C:\\Outside");

    const Session session = uninstall("/S /LOG=C:\\uninstall.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    expectOutsideUntouched();
    const Lines events = logEvents("C:\\uninstall.log");
    EXPECT_THAT(events, Contains(InstallFolder + "readme.txt (File access denied)"));
    EXPECT_THAT(events, Contains("C:\\Programs\\Demo Writer\\demo.lnk (File access denied)"));
    // What leads back to the install stays, so that the uninstaller can be started again.
    EXPECT_TRUE(exists(InstallFolder + "config.txt"));
    EXPECT_TRUE(exists(Uninstaller));
    EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));
}

// An unpacked package folder named like the install folder, with the product installed.
TEST_F(UninstallProof, APackageFolderIsNoInstallation)
{
    install();
    const std::string downloads = "C:\\Downloads\\DemoWriter";
    makeFolder(downloads);
    writePackage(demoPackage(), downloads);
    writeFile(downloads + "\\setup.exe", SetupBytes);
    const std::set<std::string> before = allEntries();

    const Session wizard = uninstall("/UNINSTALL", {"ok"}, downloads + "\\setup.exe");
    const Session silent = uninstall("/UNINSTALL /S", {}, downloads + "\\setup.exe");

    EXPECT_THAT(wizard.transcript,
                ElementsAre(error("No installation was found in C:\\Downloads\\DemoWriter\\: no installed program Demo "
                                  "Writer is listed with this folder."),
                            "> ok", "exit 1"));
    EXPECT_THAT(silent.transcript, ElementsAre("exit 1"));
    EXPECT_EQ(allEntries(), before);
    EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));
}

// The entry names the folder, but an uninstaller elsewhere; or the folder lacks its uninstaller.
TEST_F(UninstallProof, AFolderWithoutTheUninstallerItsEntryNamesRemovesNothing)
{
    install();
    writeFile("C:\\Outside\\uninstall.exe", SetupBytes);
    const std::string remover = InstallFolder + "remover.exe";
    writeFile(remover, SetupBytes);
    const struct {
        const char* what;
        std::string uninstallString;
    } cases[] = {
        {"another folder's", "\"C:\\Outside\\uninstall.exe\""},
        {"none in the folder", "\"" + Uninstaller + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settings.registry = {{UninstallKey, "", "UninstallString", c.uninstallString}};
        if (c.uninstallString.find("Outside") == std::string::npos)
            std::filesystem::remove(hostPath(Uninstaller));
        const std::set<std::string> before = allEntries();

        EXPECT_THAT(uninstall("/UNINSTALL /S", {}, remover).transcript, ElementsAre("exit 1"));
        EXPECT_EQ(allEntries(), before);
    }
    EXPECT_THAT(uninstall("/UNINSTALL /S /LOG=C:\\uninstall.log", {}, remover).transcript, ElementsAre("exit 1"));
    EXPECT_THAT(logEvents("C:\\uninstall.log"),
                Contains("Error: No installation was found in " + InstallFolder + ": " + Uninstaller +
                         " is not the uninstaller that the list of installed programs names."));
}

// The simulated machine has no short 8.3 names; it has other drive letters for the same host
// folder, "..", and letter case.
TEST_F(UninstallProof, AnotherSpellingOfTheFolderRemovesTheRealEntry)
{
    settings.drives['p'].hostFolder = hostPath("C:\\Program files").string();
    for (const std::string& program : {std::string("P:\\DemoWriter\\uninstall.exe"),
                                       std::string("C:\\Program files\\..\\Program files\\DemoWriter\\uninstall.exe"),
                                       std::string("c:\\PROGRAM FILES\\demowriter\\UNINSTALL.EXE")}) {
        SCOPED_TRACE(program);
        install();

        const Session session = uninstall("/S", {}, program);

        EXPECT_THAT(session.transcript, ElementsAre("exit 0", "removed after exit " + program,
                                                    "removed after exit " + program.substr(0, program.rfind('\\') + 1)));
        EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
        EXPECT_FALSE(exists(InstallFolder));
        EXPECT_FALSE(exists("C:\\Programs\\Demo Writer"));
    }
}

// Windows may start the uninstaller by its 8.3 short name ("UNINST~1.EXE"); the simulated
// machine has none, so a host hard link gives its file that other name.
TEST_F(UninstallProof, AnotherNameOfTheUninstallersFileRunsAsTheUninstaller)
{
    install();
    const std::string shortName = InstallFolder + "UNINST~1.EXE";
    std::filesystem::create_hard_link(hostPath(Uninstaller), hostPath(shortName));

    const Session session = uninstall("/S", {}, shortName);

    // The Windows helper removes the file by its long name; the sim's removes only that name.
    EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
    EXPECT_THAT(entriesUnder(InstallFolder), ElementsAre(shortName, Uninstaller));
}

}  // namespace
}  // namespace scenario
