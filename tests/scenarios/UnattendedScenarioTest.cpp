/*
 * Starts the setup program with switches and checks what the run leaves behind: its exit code, its
 * log and its files. The fixture puts the demo package in place, a test may then alter the drives
 * or the package, and runWith() takes the command line and, where a window or box needs it, a
 * script of answers. The exit code is read from the transcript's last line, and the log through
 * logEvents(). Some tests start the program several times on one machine; as an existing log file
 * stops a run, a log path has to be cleared before it is used again.
 */
#include "ScenarioTest.h"

#include "app/Version.h"

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

const std::string Version = std::string("Program version: ") + setup::ProgramVersion;
const std::string DemoConfigSize = "(108 bytes)";

class UnattendedScenario : public ScenarioTest {
protected:
    UnattendedScenario() { writePackage(demoPackage()); }
};

// What a silent install of the demo package logs after its command line and version, in this
// order. The files add up to 1500 + 2048 = 3548 bytes, and 3548 / 1024 rounds up to the 4
// kilobytes needed. config.txt is written last, after the other files and the shortcuts.
const Lines DemoInstallEvents{
    "Package: Demo Writer, 2 files, 3548 bytes",
    "Agreement: accepted by running silently",
    "Directory: C:\\Program files",
    "Free space: 100000 kilobytes, needed 4 kilobytes",
    "Folder made: C:\\Program files\\DemoWriter\\",
    "File written: C:\\Program files\\DemoWriter\\demo.exe (1500 bytes)",
    "File written: C:\\Program files\\DemoWriter\\readme.txt (2048 bytes)",
    "Folder made: C:\\Programs\\Demo Writer\\",
    "Shortcut made: C:\\Programs\\Demo Writer\\demo.lnk -> C:\\Program files\\DemoWriter\\demo.exe",
    "Shortcut made: C:\\Programs\\Demo Writer\\readme.lnk -> C:\\Program files\\DemoWriter\\readme.txt",
    "File written: C:\\Program files\\DemoWriter\\config.txt " + DemoConfigSize,
    "Message: Demo Writer can be found on your startbar under Demo Writer . ",
    "Message: Demo Writer has been successfully created ! ",
    "Result: exit code 0 (installed)",
};

TEST_F(UnattendedScenario, VerySilentInstallsFilesShortcutsAndConfigurationShowingNothing)
{
    for (const char* quiet : {"/VERYSILENT", "/S"}) {
        SCOPED_TRACE(quiet);
        const std::string arguments = std::string(quiet) + " /LOG=C:\\setup.log";

        const Session session = runWith(arguments);

        EXPECT_EQ(session.status, 0);
        EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
        EXPECT_EQ(readFile(InstallFolder + "demo.exe"), demoPackage().bytesOf(1));
        EXPECT_EQ(readFile(InstallFolder + "readme.txt"), demoPackage().bytesOf(2));
        EXPECT_TRUE(exists(InstallFolder + "config.txt"));
        EXPECT_TRUE(exists("C:\\Programs\\Demo Writer\\demo.lnk"));
        EXPECT_TRUE(exists("C:\\Programs\\Demo Writer\\readme.lnk"));
        EXPECT_THAT(logEvents("C:\\setup.log"),
                    ElementsAreArray(Lines{"Command line: " + arguments, Version} + DemoInstallEvents));
        // The second pass has to find the machine as the first did: a log left behind would end it
        // with exit code 1, and the folders must be gone to be made again.
        for (const char* made : {"C:\\setup.log", "C:\\Program files\\DemoWriter", "C:\\Programs\\Demo Writer"})
            std::filesystem::remove_all(hostPath(made));
    }
}

TEST_F(UnattendedScenario, SilentShowsTheProgressWindowAndNoBox)
{
    // No answers are scripted, and the exact list below leaves no room for a box between the
    // copying and "exit 0".
    const Session session = runWith("/SILENT");

    EXPECT_EQ(session.status, 0);
    EXPECT_THAT(session.transcript, ElementsAreArray(Lines{
                                                         "text Gaugeform.Name Demo Writer",
                                                         "text Gaugeform.Namelabel Demo Writer",
                                                         "show Gaugeform",
                                                     } +
                                                     DemoCopyProgress + Lines{"exit 0"}));
    EXPECT_TRUE(exists(InstallFolder + "config.txt"));
}

TEST_F(UnattendedScenario, DirectoryFromTheCommandLineInEitherConvention)
{
    mapDrive('D', 50000000);
    makeFolder("D:\\My Apps");
    // The first form is quoted, ends in a backslash and has a lower-case drive letter. The second
    // has no quotes, so its path has to run on past the space in "My Apps".
    for (const char* arguments : {"/S /DIR=\"d:\\My Apps\\\"", "/S /D=D:\\My Apps"}) {
        SCOPED_TRACE(arguments);
        const Session session = runWith(arguments);

        EXPECT_EQ(session.status, 0);
        EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
        EXPECT_EQ(readFile("D:\\My Apps\\DemoWriter\\readme.txt"), demoPackage().bytesOf(2));
    }
    EXPECT_THAT(entriesUnder("C:\\Program files\\"), IsEmpty());
}

// With the drive letter as given, "c:\" would be the drive selector's own spelling of a root.
TEST_F(UnattendedScenario, ALowerCaseDriveRootOnTheCommandLineIsNoQuestion)
{
    const Session session = runWith("/S /DIR=c:\\ /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
    const Lines events = logEvents("C:\\setup.log");
    EXPECT_THAT(events, Contains("Directory: C:\\"));
    EXPECT_THAT(events, Not(Contains("Message: kkk")));
    EXPECT_EQ(readFile("C:\\DemoWriter\\readme.txt"), demoPackage().bytesOf(2));
}

// What is wrong with the machine or the package before a run.
enum class Breakage {
    Nothing,
    LittleSpace,
    SpaceUnknown,
    NoDataFile,
    NoConfiguration,
    EscapingName,
    ShortDataFile,
    DiskFull
};

// Each failure: its command line, what is broken, its exit code and the log's error line.
struct Failure {
    const char* what;
    std::string arguments;
    Breakage breakage;
    int exitCode;
    std::string errorLine;
};

// GoogleTest finds this overload through the argument's namespace and prints a case by its label;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const Failure& failure, std::ostream* out)
{
    *out << failure.what;
}

// The log goes to a drive of its own, which no breakage touches.
class UnattendedFailure : public UnattendedScenario, public ::testing::WithParamInterface<Failure> {
protected:
    UnattendedFailure() { mapDrive('D', 1000000); }

    // To be called before the program runs and after the fixture has written the demo package,
    // which some cases remove, replace or cut.
    void breakThings(Breakage breakage)
    {
        switch (breakage) {
        case Breakage::Nothing: break;
        // More than the 3548 bytes of the two files, but less than the 4 kilobytes, 4096 bytes,
        // that the run asks for, so the install is refused.
        case Breakage::LittleSpace: settings.drives['C'].freeSpace = 4000; break;
        case Breakage::SpaceUnknown: settings.drives['C'].freeSpaceQueryFails = true; break;
        case Breakage::NoDataFile: std::filesystem::remove(hostPath("C:\\pkg\\installdat.dat")); break;
        case Breakage::NoConfiguration: std::filesystem::remove(hostPath("C:\\pkg\\config.txt")); break;
        case Breakage::EscapingName: writePackage(makePackage({{"readme.txt", 10}, {"..\\evil.txt", 10}})); break;
        case Breakage::ShortDataFile: {
            // demo.exe takes the first 1500 bytes and is whole. That leaves 500 of the 2048 bytes
            // of readme.txt, so the data ends inside the second file.
            Package package = demoPackage();
            package.data.resize(2000);
            writePackage(package);
            break;
        }
        // The reported free space is untouched, so the run passes the space check and fails only
        // when writing: 1000 is less than the 1500 bytes of demo.exe. Hence exit code 4 and not 7.
        case Breakage::DiskFull: settings.drives['C'].writeLimit = 1000; break;
        }
    }
};

// Nothing is installed by a failure to start or for want of space; an error while installing
// leaves what it made so far, inside the install folder only.
TEST_P(UnattendedFailure, EndsWithItsExitCodeAndSaysWhyInTheLog)
{
    const Failure& failure = GetParam();
    breakThings(failure.breakage);
    // Taken after the breakage, so that what breakThings() writes or deletes is not counted as the
    // run's doing.
    const std::set<std::string> before = allEntries();

    const Session session = runWith(failure.arguments + " /LOG=D:\\fail.log");

    // status is 0 for a failed run too; the exit code is found in the transcript.
    EXPECT_EQ(session.status, 0);
    EXPECT_THAT(session.transcript, ElementsAre("exit " + std::to_string(failure.exitCode)));
    const Lines events = logEvents("D:\\fail.log");
    // Keeps the unsigned size() - 2 from wrapping round when the log is too short.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], failure.errorLine);
    EXPECT_THAT(events.back(), ::testing::StartsWith("Result: exit code " + std::to_string(failure.exitCode) + " ("));
    std::set<std::string> added;
    for (const std::string& entry : allEntries())
        if (!before.count(entry) && entry != "D:\\fail.log")
            added.insert(entry);
    // With exit code 4 copying may have begun, so leftovers are allowed if their path starts with
    // the install folder, which rfind() at position 0 tests. With codes 1 and 7 nothing may have
    // been added.
    if (failure.exitCode == 4)
        for (const std::string& entry : added)
            EXPECT_EQ(entry.rfind("C:\\Program files\\DemoWriter", 0), 0u) << entry;
    else
        EXPECT_THAT(added, IsEmpty());
}

// Code 1 means the run could not start, 7 want of space and 4 an error while installing. The case
// of unknown free space uses /SILENT, and as the test accepts no line but the exit code, it also
// shows that the progress window does not open before the space check.
INSTANTIATE_TEST_SUITE_P(
    Failures, UnattendedFailure,
    ::testing::Values(
        Failure{"not enough space", "/VERYSILENT", Breakage::LittleSpace, 7,
                "Error: Sorry , there is not enough space on this drive "},
        Failure{"free space unknown", "/SILENT", Breakage::SpaceUnknown, 7,
                "Error: Sorry , there is not enough space on this drive "},
        Failure{"data file missing", "/VERYSILENT", Breakage::NoDataFile, 1, "Error: File not found"},
        Failure{"configuration missing", "/VERYSILENT", Breakage::NoConfiguration, 1,
                "Error: Config.txt is corrupted . Please use a good copy of this package (File not found)"},
        Failure{"directory missing", "/VERYSILENT /DIR=C:\\Nowhere", Breakage::Nothing, 1,
                "Error: The directory C:\\Nowhere does not exist"},
        Failure{"file name leaving the folder", "/VERYSILENT", Breakage::EscapingName, 4,
                "Error: config.txt of Demo Writer is damaged: line 11 names '..\\evil.txt', which is no path inside "
                "the install folder. Please obtain the package again."},
        Failure{"short data file", "/VERYSILENT", Breakage::ShortDataFile, 4, "Error: Read beyond end of file"},
        Failure{"disk full", "/VERYSILENT", Breakage::DiskFull, 4, "Error: Disk full"}));

TEST_F(UnattendedScenario, BadCommandLineEndsWithOneAndABoxOnlyForTheWizard)
{
    // A /LOG without a name needs C:\TEMP, which is not there, yet the single box is about the
    // unknown switch: the command line is judged before a log is made.
    const Session wizard = runWith("/LOG /REBOOT", {"ok"});
    EXPECT_THAT(wizard.transcript, ElementsAre(error("Unknown switch /REBOOT."), "> ok", "exit 1"));

    const Session silent = runWith("/VERYSILENT /DIR=Apps");
    EXPECT_THAT(silent.transcript, ElementsAre("exit 1"));

    EXPECT_THAT(allEntries(), Not(Contains(::testing::StartsWith("C:\\TEMP"))));
    EXPECT_FALSE(exists(InstallFolder));
}

TEST_F(UnattendedScenario, HelpListsTheSwitchesAndEndsWithZero)
{
    const Session session = runWith("/?", {"ok"});

    // The box's text has a line per switch, and so takes several lines of the transcript.
    ASSERT_GE(session.transcript.size(), 3u);
    EXPECT_EQ(session.transcript.front(), info("Switches (\"/\" or \"-\", any case):"));
    EXPECT_THAT(session.transcript, Contains(::testing::StartsWith("/VERYSILENT or /S")));
    EXPECT_THAT(session.transcript, Contains(::testing::StartsWith("/LOG or /LOG=")));
    EXPECT_THAT(Lines(session.transcript.end() - 2, session.transcript.end()), ElementsAre("> ok", "exit 0"));
    EXPECT_FALSE(exists(InstallFolder));
}

TEST_F(UnattendedScenario, LogsWithoutANameGoToTheTemporaryFolderAndNeverReplaceEachOther)
{
    makeFolder("C:\\TEMP");
    writeFile("C:\\TEMP\\Setup Log 2024-05-17 #002.txt", "an earlier log");
    makeFolder("C:\\TEMP\\Setup Log 2024-05-17 #003.txt");

    // Numbers 002 and 003 are taken, one by a file and one by a folder. The first run therefore
    // gets 001, and the second passes over 001, 002 and 003 to reach 004. The day in the names is
    // the simulated machine's and has to stay fixed for these paths to hold.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(runWith("/S /LOG").transcript, ElementsAre("exit 0"));

    EXPECT_EQ(logEvents("C:\\TEMP\\Setup Log 2024-05-17 #001.txt").front(), "Command line: /S /LOG");
    EXPECT_EQ(readFile("C:\\TEMP\\Setup Log 2024-05-17 #002.txt"), "an earlier log");
    EXPECT_EQ(logEvents("C:\\TEMP\\Setup Log 2024-05-17 #004.txt").back(), "Result: exit code 0 (installed)");
}

TEST_F(UnattendedScenario, ALogThatCannotBeMadeStopsTheRunBeforeItStarts)
{
    writeFile("C:\\taken.log", "kept");

    // Four ways for a log to fail: the file exists already, its folder is missing, the temporary
    // folder for a log without a name is missing, and nul is a device name in Windows.
    for (const char* arguments :
         {"/S /LOG=C:\\taken.log", "/S /LOG=C:\\NoFolder\\setup.log", "/S /LOG", "/S /LOG=C:\\nul"}) {
        SCOPED_TRACE(arguments);
        EXPECT_THAT(runWith(arguments).transcript, ElementsAre("exit 1"));
    }
    EXPECT_EQ(readFile("C:\\taken.log"), "kept");
    EXPECT_FALSE(exists("C:\\nul"));
    EXPECT_FALSE(exists(InstallFolder));
}

TEST_F(UnattendedScenario, WizardWithALogRecordsEveryBoxAndItsAnswer)
{
    const Session session = runWith("/LOG=C:\\wizard.log", GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(session.transcript,
                ElementsAreArray(demoStartup() + ReachingTheProgressWindow + DemoCopyProgress + closingBoxes()));
    const Lines events = logEvents("C:\\wizard.log");
    EXPECT_THAT(events, Contains("Box (information) Taviro Shareware Setup Program: Demo Writer can be found on "
                                 "your startbar under Demo Writer . "));
    EXPECT_THAT(events, Contains("Box (information) Taviro Shareware Setup Program: Demo Writer has been "
                                 "successfully created ! "));
    EXPECT_THAT(events, Contains("File written: C:\\Program files\\DemoWriter\\demo.exe (1500 bytes)"));
    // between() includes its first marker but not its second, so this proves that only the free
    // space line stands between the directory and the first folder made.
    EXPECT_THAT(between(events, "Directory: C:\\Program files", "Folder made: C:\\Program files\\DemoWriter\\"),
                ElementsAre("Directory: C:\\Program files", "Free space: 100000 kilobytes, needed 4 kilobytes"));
    EXPECT_EQ(events.back(), "Result: exit code 0 (installed)");
}

TEST_F(UnattendedScenario, WizardWithSwitchesEndsWithTwoWhenLeftBeforeCopying)
{
    const std::string question = "The installation is incomplete . Are you sure you wish to exit ?";
    const Session withSwitch = runWith("/LOG=C:\\left.log", {"click Formx.Button1", "yes"});
    EXPECT_THAT(after(withSwitch.transcript, "show Formx"),
                ElementsAre("> click Formx.Button1", confirm(question), "> yes", "exit 2"));
    EXPECT_THAT(logEvents("C:\\left.log"),
                ElementsAre("Command line: /LOG=C:\\left.log", Version, "Box (question) Confirm: " + question,
                            "Answer: Yes", "Result: exit code 2 (cancelled before copying)"));

    // The same clicks without a switch end with 0, so here it is the run given a switch that
    // reports the cancel in its exit code.
    const Session plain = run({"click Formx.Button1", "yes"});
    EXPECT_EQ(plain.transcript.back(), "exit 0");
}

// Leaving during the copy is its own exit code, whether the progress window belongs to a silent
// run or to the wizard; the file being written goes, the one already complete stays.
TEST_F(UnattendedScenario, LeavingWhileCopyingEndsWithFiveAndRemovesTheUnfinishedFile)
{
    // The click comes while demo.exe, the first file, is still being written, so that is the file
    // removed.
    const Lines leave{"after 1024 click Gaugeform.Cancel", "yes"};
    // The first element spells out its pair type because the loop's list type is deduced from it;
    // the braced second one could not supply it. The wizard needs GoAgreeContinue to reach the
    // progress window, which /SILENT opens by itself.
    for (const auto& [arguments, script] : {std::pair<std::string, Lines>{"/SILENT /LOG=C:\\left.log", leave},
                                            {"/LOG=C:\\left.log", GoAgreeContinue + leave}}) {
        SCOPED_TRACE(arguments);
        const Session session = runWith(arguments, script);
        EXPECT_EQ(session.transcript.back(), "exit 5");
        EXPECT_FALSE(exists(InstallFolder + "demo.exe"));
        EXPECT_FALSE(exists(InstallFolder + "config.txt"));
        EXPECT_EQ(logEvents("C:\\left.log").back(), "Result: exit code 5 (cancelled while copying)");
        std::filesystem::remove_all(hostPath("C:\\Program files\\DemoWriter"));
        std::filesystem::remove(hostPath("C:\\left.log"));
    }
}

}  // namespace
}  // namespace scenario
