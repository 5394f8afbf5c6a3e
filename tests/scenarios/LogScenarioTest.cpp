#include "ScenarioTest.h"
#include "SyntheticProgram.h"

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string SetupProgram = "C:\\pkg\\setup.exe";
const std::string EntryKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TaviroSetup-6f6af53f7ae4f0d9";

// The demo package beside a program file of its own, so that a run also writes the uninstaller
// and its entry.
class LogScenario : public ScenarioTest {
protected:
    LogScenario()
    {
        writePackage(demoPackage());
        writeFile(SetupProgram, synthetic::program());
        settings.programFile = SetupProgram;
    }

    // The values of the install's uninstall entry, a line each.
    Lines entryLines() const
    {
        Lines entry;
        for (const std::string& line : registryLines())
            if (line.rfind(EntryKey + "\t", 0) == 0)
                entry.push_back(line.substr(EntryKey.size() + 1, line.find('\t', EntryKey.size() + 1) - EntryKey.size() - 1));
        return entry;
    }
};

const Lines WholeEntry{"DisplayIcon",    "DisplayName", "EstimatedSize",        "InstallDate",    "InstallLocation",
                       "NoModify",       "NoRepair",    "QuietUninstallString", "UninstallString"};

// A log named like a file that the install writes into an existing install folder: the run
// would write the file through the open log, or the log over the file. The refusal names the
// file as the install spells it.
TEST_F(LogScenario, ALogAmongTheInstallsFilesIsRefusedBeforeAnythingIsWritten)
{
    makeFolder("C:\\Program files\\DemoWriter");
    const struct {
        std::string log;
        std::string named;
    } cases[] = {
        {InstallFolder + "readme.txt", InstallFolder + "readme.txt"},
        {InstallFolder + "uninstall.exe", InstallFolder + "uninstall.exe"},
        {InstallFolder + "config.txt", InstallFolder + "config.txt"},
        {InstallFolder + "Uninstall-Folders.txt", InstallFolder + "uninstall-folders.txt"},
        {"c:\\PROGRAM FILES\\demowriter\\README.TXT", InstallFolder + "readme.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        const std::set<std::string> before = allEntries();

        const Session session = runWith("/S /LOG=\"" + c.log + "\"");

        EXPECT_THAT(session.transcript, ElementsAre("exit 1"));
        std::set<std::string> added;
        for (const std::string& entry : allEntries())
            if (!before.count(entry))
                added.insert(entry);
        ASSERT_EQ(added.size(), 1u);
        const Lines events = logEvents(*added.begin());
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2],
                  "Error: The log " + c.named + " is a file that the install writes; choose another name for the log");
        EXPECT_EQ(events.back(), "Result: exit code 1 (could not start)");
        EXPECT_THAT(entryLines(), IsEmpty());
        std::filesystem::remove(hostPath(*added.begin()));
    }
}

TEST_F(LogScenario, TheWizardSaysSoInABoxAndInstallsNothing)
{
    makeFolder("C:\\Program files\\DemoWriter");

    const Session session = runWith("/LOG=\"" + InstallFolder + "readme.txt\"", GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(session.transcript, Contains(error("The log " + InstallFolder +
                                                   "readme.txt is a file that the install writes; choose another "
                                                   "name for the log.")));
    EXPECT_FALSE(exists(InstallFolder + "demo.exe"));
    EXPECT_FALSE(exists(InstallFolder + "config.txt"));
}

// The log's drive fills at different points of the run: before the files, among them, among the
// entry's values. The install is never the worse for it.
TEST_F(LogScenario, ALogDriveThatFillsLeavesTheInstallWhole)
{
    mapDrive('D', 1000000);
    for (const std::uint64_t logBytes : {200, 700, 1300, 1700}) {
        SCOPED_TRACE(logBytes);
        settings.drives['D'].writeLimit = logBytes;

        const Session session = runWith("/S /LOG=D:\\setup.log");

        EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
        EXPECT_EQ(readFile(InstallFolder + "readme.txt"), demoPackage().bytesOf(2));
        EXPECT_TRUE(exists(InstallFolder + "config.txt"));
        EXPECT_TRUE(exists(InstallFolder + "uninstall.exe"));
        EXPECT_EQ(entryLines(), WholeEntry);
        EXPECT_LE(readFile("D:\\setup.log").size(), logBytes);
        std::filesystem::remove(hostPath("D:\\setup.log"));
    }
}

TEST_F(LogScenario, TheWizardTellsOnceThatTheLogStopped)
{
    mapDrive('D', 1000000);
    settings.drives['D'].writeLimit = 700;

    const Session session = runWith("/LOG=D:\\setup.log", GoAgreeContinue + Lines{"ok", "ok", "ok"});

    const std::string stopped = error("The log D:\\setup.log cannot be written (Disk full); the run goes on without it.");
    EXPECT_EQ(std::count(session.transcript.begin(), session.transcript.end(), stopped), 1);
    EXPECT_EQ(session.transcript.back(), "exit 0");
    EXPECT_EQ(entryLines(), WholeEntry);
}

}  // namespace
}  // namespace scenario
