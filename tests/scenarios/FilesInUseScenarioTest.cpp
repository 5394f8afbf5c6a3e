#include "UninstallScenario.h"

#include <algorithm>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const std::string DemoExe = InstallFolder + "demo.exe";
const std::string LockDemo = "lock " + DemoExe + " DemoWriter";
const std::string OldBytes = "version 1";

const std::string HeldText = "Files in use by DemoWriter: " + DemoExe;

// Demo Writer installed, its program changed since (an older version's bytes) and running: the
// setup is started again over it.
class FilesInUseScenario : public UninstallScenario {
protected:
    FilesInUseScenario()
    {
        install();
        writeFile(DemoExe, OldBytes);
    }

    bool demoReplaced() const { return readFile(DemoExe) == demoPackage().bytesOf(1); }
};

// The wizard asks once the directory is chosen, before anything is written, and names the
// program that holds the file; each answer then takes its own way.
TEST_F(FilesInUseScenario, TheWizardAsksBeforeCopyingAndFollowsEachAnswer)
{
    const struct {
        const char* what;
        Lines answer;
        bool replaced;
        Lines events;
    } cases[] = {
        {"close them", {"click FilesInUse.CloseThem", "ok", "ok"}, true, {"closed DemoWriter", "restarted DemoWriter"}},
        {"retry once the user closed it", {"unlock " + DemoExe, "click FilesInUse.Retry", "ok", "ok"}, true, {}},
        {"cancel", {"click FilesInUse.Cancel"}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(DemoExe, OldBytes);

        const Session session =
            run(Lines{LockDemo} + GoAgreeContinue + Lines{"dump FilesInUse"} + c.answer);

        EXPECT_EQ(session.status, 0);
        EXPECT_THAT(after(session.transcript, "> click InstallDirectory.Continue"),
                    testing::IsSupersetOf({"show FilesInUse", "FilesInUse.Holders = DemoWriter",
                                           "FilesInUse.Explanation = These applications are using files that the "
                                           "setup must change:"}));
        for (const std::string& event : c.events)
            EXPECT_THAT(session.transcript, Contains(event));
        EXPECT_THAT(session.transcript, Not(Contains("box error")));
        EXPECT_EQ(demoReplaced(), c.replaced);
    }
}

// A retry while the program still runs asks again; closing it then goes on.
TEST_F(FilesInUseScenario, ARetryWhileTheFileIsStillHeldAsksAgain)
{
    const Session session = run(Lines{LockDemo} + GoAgreeContinue +
                                Lines{"click FilesInUse.Retry", "click FilesInUse.CloseThem", "ok", "ok"});

    const Lines shown = after(session.transcript, "> click InstallDirectory.Continue");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "show FilesInUse"), 2);
    EXPECT_TRUE(demoReplaced());
}

// Unattended, the program is closed only when the command line says so; otherwise the run
// ends before anything is written, with its own exit code and the held files in the log.
TEST_F(FilesInUseScenario, UnattendedRunsCloseTheProgramOnlyWithTheSwitch)
{
    const struct {
        std::string arguments;
        Lines transcript;
        Lines logTail;
        bool replaced;
    } cases[] = {
        {"/S /LOG=C:\\in-use.log",
         {"exit 8"},
         {HeldText, "Error: " + HeldText + "; close them, or start the run with /CLOSEAPPLICATIONS",
          "Result: exit code 8 (files in use by other applications)"},
         false},
        {"/S /CLOSEAPPLICATIONS /LOG=C:\\closing.log",
         {"closed DemoWriter", "restarted DemoWriter", "exit 0"},
         {"Application restarted: DemoWriter", "Result: exit code 0 (installed)"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        writeFile(DemoExe, OldBytes);

        const Session session = runWith(c.arguments, {LockDemo});

        EXPECT_THAT(session.transcript, testing::ElementsAreArray(Lines{"> " + LockDemo} + c.transcript));
        const std::string log = c.arguments.substr(c.arguments.find("/LOG=") + 5);
        const Lines events = logEvents(log);
        for (const std::string& line : c.logTail)
            EXPECT_THAT(events, Contains(line));
        EXPECT_EQ(demoReplaced(), c.replaced);
    }
}

// A program that holds a file from the moment given in the script on refuses the copy there: the
// file is named, keeps its earlier bytes, and the files before it are the new ones.
TEST_F(FilesInUseScenario, AFileTakenDuringTheCopyRefusesItsWriting)
{
    const std::string readme = InstallFolder + "readme.txt";
    writeFile(readme, OldBytes);
    const Session session = runWith("/SILENT /LOG=C:\\late.log", {"after 1500 lock " + readme + " Viewer"});

    EXPECT_THAT(session.transcript, Contains("exit 4"));
    EXPECT_THAT(logEvents("C:\\late.log"),
                Contains(testing::HasSubstr("I/O error 32: the file " + readme +
                                            " could not be replaced, so the earlier one is kept")));
    EXPECT_EQ(readFile(readme), OldBytes);
    EXPECT_TRUE(demoReplaced());
}

// The uninstaller asks the same question once the removal is confirmed, before removing anything;
// the programs it closes are not started again, as their files are gone.
TEST_F(FilesInUseScenario, TheUninstallerAsksBeforeRemovingAnything)
{
    const Session cancelled = uninstall("", {LockDemo, "yes", "click FilesInUse.Cancel"});
    EXPECT_THAT(cancelled.transcript, Contains("show FilesInUse"));
    EXPECT_TRUE(exists(InstallFolder + "readme.txt"));

    const Session silent = uninstall("/S", {LockDemo});
    EXPECT_THAT(silent.transcript, ElementsAre("> " + LockDemo, "exit 8"));
    EXPECT_TRUE(exists(InstallFolder + "readme.txt"));

    const Session closing = uninstall("/S /CLOSEAPPLICATIONS", {LockDemo});
    EXPECT_THAT(closing.transcript, ElementsAre("> " + LockDemo, "closed DemoWriter", "exit 0", RemovedAfterExit[0],
                                                RemovedAfterExit[1]));
    EXPECT_FALSE(exists(DemoExe));
}

// Only a file can be held: a lock of a missing path or of a folder is a mistake of the script.
TEST_F(FilesInUseScenario, ALockLineMustNameAnExistingFile)
{
    const std::string folder = InstallFolder.substr(0, InstallFolder.size() - 1);
    for (const std::string& path : {InstallFolder + "missing.dll", folder}) {
        SCOPED_TRACE(path);
        const Session session = run({"lock " + path + " DemoWriter"});

        EXPECT_EQ(session.status, 1);
        EXPECT_EQ(session.transcript.back(), "error: no file " + path + " to lock");
    }
}

}  // namespace
}  // namespace scenario
