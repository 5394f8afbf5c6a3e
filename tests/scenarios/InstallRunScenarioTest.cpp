/*
 * Drives the installer with scripted clicks and answers against a small package, then compares the
 * transcript and the files left on the disk. A test puts the package in place first, changing its
 * lines, its data or the target folder where the case needs it, because run() works on what is
 * already there. Expected transcripts are largely joined from shared pieces, so that a case spells
 * out the lines in which it differs. The file checks matter as much as the transcript: a run can
 * report the right steps and still write wrong bytes, or write them to the wrong folder.
 */
#include "ScenarioTest.h"

#include <filesystem>

namespace scenario {
namespace {

using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

class InstallRunScenario : public ScenarioTest {
protected:
    // Gives the entries below `folder` relative to it, so that C:\Program
    // files\DemoWriter\docs\readme.txt becomes docs\readme.txt. `folder` must come without a
    // closing backslash, since one is added here. With that backslash in the prefix, neither the
    // folder itself nor a sibling such as DemoWriter2 is counted.
    std::set<std::string> installedEntries(const std::string& folder = "C:\\Program files\\DemoWriter")
    {
        std::set<std::string> entries;
        // Searching backwards from position 0 can match nowhere but at the start, which makes this
        // a prefix test.
        for (const std::string& entry : allEntries())
            if (entry.rfind(folder + "\\", 0) == 0)
                entries.insert(entry.substr(folder.size() + 1));
        return entries;
    }
};

// Builds the text expected in config.txt. The last line gets its break as well, and an empty list
// gives an empty text.
std::string crLfText(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

TEST_F(InstallRunScenario, InstallsTheTwoFileExampleByteForByte)
{
    const Package package = demoPackage();
    writePackage(package);

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_EQ(session.status, 0);
    // Progress counts files, so one of two gives 50 and the second 100. ProgressBar belongs to the
    // current file: demo.exe, 1500 bytes, shows one step to 100, while readme.txt, 2048 bytes,
    // shows 50 and then 100.
    EXPECT_THAT(session.transcript,
                ElementsAreArray(demoStartup() + ReachingTheProgressWindow +
                                 Lines{
                                     "progress Gaugeform.Progress 50",
                                     "text Gaugeform.Working highspeed",
                                     "progress Gaugeform.ProgressBar 100",
                                     "progress Gaugeform.Progress 100",
                                     "progress Gaugeform.ProgressBar 50",
                                     "progress Gaugeform.ProgressBar 100",
                                     info("Demo Writer can be found on your startbar under Demo Writer . "),
                                     "> ok",
                                     info("Demo Writer has been successfully created ! "),
                                     "> ok",
                                     "exit 0",
                                 }));
    // The whole set has to match, in whatever order, so a stray file left in the folder fails the
    // test too.
    EXPECT_THAT(installedEntries(), UnorderedElementsAre("demo.exe", "readme.txt", "config.txt"));
    // The data holds the files back to back: bytes 0 to 1499 are demo.exe, and readme.txt follows
    // at 1500 to 3547.
    EXPECT_EQ(readFile(InstallFolder + "demo.exe"), package.data.substr(0, 1500));
    EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.data.substr(1500, 2048));
    EXPECT_EQ(readFile(InstallFolder + "config.txt"), crLfText(package.lines));
}

// Lone line feeds on loading, and the lines after the file table, carried along unread.
TEST_F(InstallRunScenario, SavesTheConfigurationWithCarriageReturnsAndLineFeeds)
{
    Package package = demoPackage();
    package.lines.push_back("carried along");
    package.lineBreak = "\n";
    writePackage(package);

    run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_EQ(readFile(InstallFolder + "config.txt"), crLfText(package.lines));
}

TEST_F(InstallRunScenario, WithNoFilesCopiesNothingButMakesShortcutsAndSavesTheConfiguration)
{
    Package package = demoPackage();
    package.line(7) = "0";
    package.data.clear();
    writePackage(package);

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    // Nothing stands between the progress window and the closing boxes, because without files
    // neither bar moves.
    EXPECT_THAT(after(session.transcript, "show Formx"), ElementsAreArray(ReachingTheProgressWindow + closingBoxes()));
    EXPECT_THAT(installedEntries(), UnorderedElementsAre("config.txt"));
    // The shortcuts do not depend on their targets: the check above has just shown that no
    // demo.exe was installed.
    EXPECT_TRUE(exists("C:\\Programs\\Demo Writer\\demo.lnk"));
    EXPECT_TRUE(exists("C:\\Programs\\Demo Writer\\readme.lnk"));
}

TEST_F(InstallRunScenario, CopiesOverAnExistingInstallFolder)
{
    const Package package = demoPackage();
    writePackage(package);
    makeFolder(InstallFolder);
    // The old file is longer than the new one on purpose. If its first 1500 bytes were replaced
    // without cutting the rest, 3500 of these would remain and the comparison below would fail.
    writeFile(InstallFolder + "demo.exe", std::string(5000, 'x'));
    // The package does not name this file, so the install has to leave it as it is.
    writeFile(InstallFolder + "settings.ini", "kept");

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(after(session.transcript, "show Formx"),
                ElementsAreArray(ReachingTheProgressWindow + DemoCopyProgress + closingBoxes()));
    EXPECT_EQ(readFile(InstallFolder + "demo.exe"), package.data.substr(0, 1500));
    EXPECT_EQ(readFile(InstallFolder + "settings.ini"), "kept");
}

// One way of choosing a drive's root, with what the run should show for it. `beforeProgressWindow`
// holds the lines expected between the closing of the directory window and the opening of the
// progress window, and is empty where nothing comes between.
struct DriveRootCase {
    std::string directory;  // as the user opens it in the directory list
    bool folderExists;
    Lines beforeProgressWindow;
    std::string installPath;  // as the shortcut's target shows it
};

class DriveRootInstall : public InstallRunScenario, public ::testing::WithParamInterface<DriveRootCase> {};

TEST_P(DriveRootInstall, PutsTheInstallFolderAtTheRoot)
{
    const Package package = demoPackage();
    writePackage(package);
    if (GetParam().folderExists)
        makeFolder("C:\\DemoWriter");

    // Three answers cover the longest case, an extra box and the two closing ones. Where the extra
    // box does not come, the run is over after two and the third never reaches the transcript.
    const Session session = run({"click Formx.Go", "click ULAform.Agree", "dir " + GetParam().directory,
                                 "click InstallDirectory.Continue", "ok", "ok", "ok"});

    EXPECT_THAT(after(session.transcript, "> click InstallDirectory.Continue"),
                ElementsAreArray(Lines{"hide InstallDirectory"} + GetParam().beforeProgressWindow +
                                 Lines{"show Gaugeform"} + DemoCopyProgress + closingBoxes()));
    EXPECT_EQ(readFile("C:\\DemoWriter\\readme.txt"), package.data.substr(1500, 2048));
    EXPECT_EQ(readFile("C:\\DemoWriter\\config.txt"), crLfText(package.lines));
    // The shortcut stores the path as text, so this comparison tells apart spellings that lead to
    // the same folder, which the file checks above cannot do.
    EXPECT_EQ(readFile("C:\\Programs\\Demo Writer\\demo.lnk"),
              "target=" + GetParam().installPath + "demo.exe\narguments=\nworkdir=" + GetParam().installPath + "\n");
}

const Lines KkkBox{info("kkk"), "> ok"};

// The case of the drive letter decides whether the box appears, with or without an existing
// folder. The folder matters to the path for the capital letter alone: a new one is written with a
// small c, an existing one keeps the capital and has two backslashes after the colon.
INSTANTIATE_TEST_SUITE_P(InstallRunScenario, DriveRootInstall,
                         ::testing::Values(DriveRootCase{"c:\\", false, KkkBox, "c:\\DemoWriter\\"},
                                           DriveRootCase{"c:\\", true, KkkBox, "c:\\DemoWriter\\"},
                                           DriveRootCase{"C:\\", false, {}, "c:\\DemoWriter\\"},
                                           DriveRootCase{"C:\\", true, {}, "C:\\\\DemoWriter\\"}));

TEST_F(InstallRunScenario, AMissingDataFileStopsBeforeTheAgreementAndStartWorksAgain)
{
    writePackage(demoPackage());
    // Only the data goes; the configuration stays, so the first window still opens and the error
    // comes with the click on Go. The second click must give the same box again, which shows that
    // the window remains usable.
    std::filesystem::remove(hostPath("C:\\pkg\\installdat.dat"));

    const Session session = run({"click Formx.Go", "ok", "click Formx.Go", "ok"});

    EXPECT_THAT(after(session.transcript, "show Formx"), ElementsAreArray(Lines{
                                                             "> click Formx.Go",
                                                             error("File not found."),
                                                             "> ok",
                                                             "> click Formx.Go",
                                                             error("File not found."),
                                                             "> ok",
                                                             "idle Formx",
                                                         }));
}

TEST_F(InstallRunScenario, InstallsFromAReadOnlyDataFile)
{
    const Package package = demoPackage();
    writePackage(package);
    // Takes write permission away on the host, so that opening the data for more than reading can
    // be refused.
    std::filesystem::permissions(hostPath("C:\\pkg\\installdat.dat"), std::filesystem::perms::owner_read |
                                                                          std::filesystem::perms::group_read |
                                                                          std::filesystem::perms::others_read);

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(after(session.transcript, "show Formx"),
                ElementsAreArray(ReachingTheProgressWindow + DemoCopyProgress + closingBoxes()));
    EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.data.substr(1500, 2048));
}

// The folder a file needs is made just before the file; an install once stopped here with
// "Invalid filename".
TEST_F(InstallRunScenario, AFileInAMissingSubfolderIsInstalledInTheFolderItMakes)
{
    // Only the second file's name changes. Its place in the data and the progress lines stay those
    // of the plain example.
    Package package = demoPackage();
    package.line(10) = "docs\\readme.txt";
    writePackage(package);

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(after(session.transcript, "show Formx"),
                ElementsAreArray(ReachingTheProgressWindow + DemoCopyProgress + closingBoxes()));
    EXPECT_EQ(readFile(InstallFolder + "docs\\readme.txt"), package.data.substr(1500, 2048));
    // The list names the folder that the run made, relative to the install folder.
    EXPECT_EQ(readFile(InstallFolder + "uninstall-folders.txt"), "docs\r\n");
}

TEST_F(InstallRunScenario, AFileInAnExistingSubfolderIsInstalledThere)
{
    Package package = demoPackage();
    package.line(10) = "docs\\readme.txt";
    writePackage(package);
    // Made before the run, so that the install meets the subfolder instead of creating it.
    makeFolder(InstallFolder + "docs");

    const Session session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(after(session.transcript, "show Formx"),
                ElementsAreArray(ReachingTheProgressWindow + DemoCopyProgress + closingBoxes()));
    EXPECT_EQ(readFile(InstallFolder + "docs\\readme.txt"), package.data.substr(1500, 2048));
}

// The first run stops at a read-only readme.txt in the folder it chose, after copying demo.exe;
// the second, into another folder, begins again at the data file's first byte.
TEST_F(InstallRunScenario, ASecondRunAfterAFailedOneStartsOver)
{
    const Package package = demoPackage();
    writePackage(package);
    makeFolder("C:\\pkg\\DemoWriter");
    writeFile("C:\\pkg\\DemoWriter\\readme.txt", "read-only");
    // Without write permission the file cannot be replaced, and this is what ends the first run.
    std::filesystem::permissions(hostPath("C:\\pkg\\DemoWriter\\readme.txt"), std::filesystem::perms::owner_read);

    // The first "ok" closes the error box; the last two answer the closing boxes of the second
    // run.
    const Session session = run({"click Formx.Go", "click ULAform.Agree", "dir C:\\pkg",
                                 "click InstallDirectory.Continue", "ok", "click Formx.Go", "click ULAform.Agree",
                                 "dir C:\\Program files", "click InstallDirectory.Continue", "ok", "ok"});

    // The second run shows no opening of Gaugeform and no lines for demo.exe, though it copies
    // that file again. The window is still open from the first run, which stopped with Progress at
    // 50, ProgressBar at 100 and the text at highspeed, the very values that demo.exe would set.
    EXPECT_THAT(after(session.transcript, "show Formx"),
                ElementsAreArray(Lines{
                                     "> click Formx.Go",
                                     "show ULAform",
                                     "> click ULAform.Agree",
                                     "hide ULAform",
                                     "show InstallDirectory",
                                     "> dir C:\\pkg",
                                     "text InstallDirectory.putwhere C:\\pkg",
                                     "> click InstallDirectory.Continue",
                                     "hide InstallDirectory",
                                     "show Gaugeform",
                                     "progress Gaugeform.Progress 50",
                                     "text Gaugeform.Working highspeed",
                                     "progress Gaugeform.ProgressBar 100",
                                     error("File access denied: the file C:\\pkg\\DemoWriter\\readme.txt could not be "
                                           "replaced, so the earlier one is kept."),
                                     "> ok",
                                     "> click Formx.Go",
                                     "show ULAform",
                                     "> click ULAform.Agree",
                                     "hide ULAform",
                                     "show InstallDirectory",
                                     "> dir C:\\Program files",
                                     "text InstallDirectory.putwhere C:\\Program files",
                                     "> click InstallDirectory.Continue",
                                     "hide InstallDirectory",
                                     "progress Gaugeform.Progress 100",
                                     "progress Gaugeform.ProgressBar 50",
                                     "progress Gaugeform.ProgressBar 100",
                                 } +
                                 closingBoxes()));
    // What the failed run had already copied stays in its folder; it is not taken back.
    EXPECT_EQ(readFile("C:\\pkg\\DemoWriter\\demo.exe"), package.data.substr(0, 1500));
    EXPECT_EQ(readFile(InstallFolder + "demo.exe"), package.data.substr(0, 1500));
    EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.data.substr(1500, 2048));
}

}  // namespace
}  // namespace scenario
