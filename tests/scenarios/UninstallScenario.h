#pragma once

#include "ScenarioTest.h"
#include "SyntheticProgram.h"

#include <string>

namespace scenario {

inline const std::string SetupProgram = "C:\\pkg\\setup.exe";
// A program file that the start-up reads as a Windows program carrying no package.
inline const std::string SetupBytes = synthetic::program();
inline const std::string Uninstaller = InstallFolder + "uninstall.exe";
inline const std::string UninstallKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TaviroSetup-6f6af53f7ae4f0d9";
inline const std::string ProgramsLine =
    "Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders\tPrograms\tsz\tC:\\Programs";

// The demo package beside a program file of its own, which the install copies as the uninstaller.
class UninstallScenario : public ScenarioTest {
protected:
    UninstallScenario()
    {
        // The uninstaller removes itself through a copy in the user's temporary folder.
        makeFolder(settings.temporaryDirectory);
        writePackage(demoPackage());
        writeFile(SetupProgram, SetupBytes);
        settings.programFile = SetupProgram;
    }

    void install(const std::string& arguments = "/S")
    {
        settings.programFile = SetupProgram;
        const Session session = runWith(arguments);
        ASSERT_THAT(session.transcript, ::testing::ElementsAre("exit 0"));
    }

    // Starts the installed uninstaller, spelled `program`, with `arguments` and `script`.
    Session uninstall(const std::string& arguments, const Lines& script = {}, const std::string& program = Uninstaller)
    {
        settings.programFile = program;
        return arguments.empty() ? run(script) : runWith(arguments, script);
    }
};

inline const Lines DemoEntryLines{
    UninstallKey + "\tDisplayIcon\tsz\tC:\\Program files\\DemoWriter\\demo.exe,0",
    UninstallKey + "\tDisplayName\tsz\tDemo Writer",
    UninstallKey + "\tEstimatedSize\tdword\t6",
    UninstallKey + "\tInstallDate\tsz\t20240517",
    UninstallKey + "\tInstallLocation\tsz\tC:\\Program files\\DemoWriter\\",
    UninstallKey + "\tNoModify\tdword\t1",
    UninstallKey + "\tNoRepair\tdword\t1",
    UninstallKey + "\tQuietUninstallString\tsz\t\"C:\\Program files\\DemoWriter\\uninstall.exe\" /S",
    UninstallKey + "\tUninstallString\tsz\t\"C:\\Program files\\DemoWriter\\uninstall.exe\"",
};

inline const Lines RemovedAfterExit{
    "removed after exit " + Uninstaller,
    "removed after exit " + InstallFolder,
};

}  // namespace scenario
