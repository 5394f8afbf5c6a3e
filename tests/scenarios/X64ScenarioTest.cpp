/*
 * Installs the demo package on simulated Windows of different widths and checks which program
 * files folder and which registry view the result lands in. A test picks the machine through
 * settings.windows and the package through usePackage, runs the setup silently, then reads the
 * simulated disk, registry and transcript. The parameterised test covers the successful installs
 * as a table, and the two tests after it cover an uninstall in the 64-bit view and the refusal on
 * 32-bit Windows.
 */
#include "UninstallScenario.h"

namespace scenario {
namespace {

using platform::sim::SimWindows;
using ::testing::ElementsAre;

// Stops at the hyphen because the rest of the key name is left open; the tests compare it as a
// prefix.
const std::string UninstallKeys = "Microsoft\\Windows\\CurrentVersion\\Uninstall\\TaviroSetup-";
// Where the machine's uninstall entries are seen by 64-bit programs, and where a 32-bit program on
// 64-bit Windows puts them in its own view.
const std::string Entries64 = "HKLM\\Software\\" + UninstallKeys;
const std::string Entries32 = "HKLM\\Software\\WOW6432Node\\" + UninstallKeys;
// The spelling counts, lower-case f included, as the uninstall test compares it letter for letter
// with the transcript.
const std::string ProgramFiles = "C:\\Program files\\";
const std::string ProgramFilesX86 = "C:\\Program Files (x86)\\";

// The demo package, with the UTF-8 marker and, when asked, the property of 64-bit programs.
class X64Scenario : public ScenarioTest {
protected:
    // Has to come before the first run, which starts the program that settings.programFile names
    // here. The x86 folder is made even for the 32-bit machine, so finding no DemoWriter in it
    // means that the setup chose the other one.
    void usePackage(bool x64)
    {
        Package package = demoPackage();
        package.lines.push_back("#taviro-utf8");
        if (x64)
            package.lines.push_back("#taviro-x64");
        writePackage(package);
        writeFile(SetupProgram, SetupBytes);
        settings.programFile = SetupProgram;
        makeFolder("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs");
        makeFolder(ProgramFilesX86);
    }

    // The registry lines of our entries' install folders.
    Lines installLocations() const
    {
        Lines found;
        // The tabs on both sides make the whole value name match, not a longer name that merely
        // contains it.
        for (const std::string& line : registryLines())
            if (line.find("\tInstallLocation\t") != std::string::npos)
                found.push_back(line);
        return found;
    }
};

struct Case {
    const char* what;
    SimWindows windows;
    bool x64;
    // The program files folder the files go to, as the disk spells it, and the entries' key.
    std::string folder;
    std::string entries;
};

class ForAllUsers : public X64Scenario, public ::testing::WithParamInterface<Case> {};

TEST_P(ForAllUsers, GoesWhereTheProgramsWidthBelongs)
{
    const Case& c = GetParam();
    settings.windows = c.windows;
    usePackage(c.x64);

    EXPECT_THAT(runWith("/S /ALLUSERS").transcript, ElementsAre("exit 0"));

    EXPECT_TRUE(exists(c.folder + "DemoWriter\\demo.exe"));
    for (const std::string& other : {ProgramFiles, ProgramFilesX86})
        if (other != c.folder) {
            EXPECT_FALSE(exists(other + "DemoWriter")) << other;
        }
    const Lines locations = installLocations();
    // Stops the test here when there is no entry or more than one, as the next line reads
    // locations[0].
    ASSERT_EQ(locations.size(), 1u);
    // With a start position of 0, rfind can match only at the very beginning, so this is a test
    // for a prefix. An entry under WOW6432Node differs from Entries64 right after "HKLM\Software\"
    // and gives npos instead of 0.
    EXPECT_EQ(locations[0].rfind(c.entries, 0), 0u) << locations[0];
}

// Only a package without the 64-bit property on Wow64 goes to the x86 folder and the WOW6432Node
// key. The property on Windows32 has no row because that run is refused, which a later test
// checks. The first field becomes part of the test's name, so it must be unique and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(Windows, ForAllUsers,
                         ::testing::Values(Case{"Native64", SimWindows::Native64, false, ProgramFiles, Entries64},
                                           Case{"Native64WithX64", SimWindows::Native64, true, ProgramFiles, Entries64},
                                           Case{"Wow64", SimWindows::Wow64, false, ProgramFilesX86, Entries32},
                                           Case{"Wow64WithX64", SimWindows::Wow64, true, ProgramFiles, Entries64},
                                           Case{"Windows32", SimWindows::Windows32, false, ProgramFiles, Entries64}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST_F(X64Scenario, AnUninstallOnWow64FindsTheEntryIn64BitView)
{
    settings.windows = SimWindows::Wow64;
    usePackage(true);
    ASSERT_THAT(runWith("/S /ALLUSERS").transcript, ElementsAre("exit 0"));
    // From here on the runs start the installed uninstaller instead of the setup.
    settings.programFile = ProgramFiles + "DemoWriter\\uninstall.exe";

    makeFolder(settings.temporaryDirectory);
    // Windows does not delete the file of a running program, so the uninstaller and its folder go
    // after the exit, the file first because a folder must be empty to be removed.
    EXPECT_THAT(runWith("/S /LOG=C:\\uninstall.log").transcript,
                ElementsAre("exit 0", "removed after exit " + ProgramFiles + "DemoWriter\\uninstall.exe",
                            "removed after exit " + ProgramFiles + "DemoWriter\\"));
    EXPECT_THAT(logEvents("C:\\uninstall.log"), ::testing::Contains("Result: exit code 0 (removed)"));

    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
    EXPECT_FALSE(exists(ProgramFiles + "DemoWriter"));
}

// 64-bit programs cannot run on 32-bit Windows, whatever the run is for.
TEST_F(X64Scenario, ThirtyTwoBitWindowsRefusesBeforeAnything)
{
    settings.windows = SimWindows::Windows32;
    usePackage(true);
    const std::string why = "Demo Writer is made for 64-bit Windows and cannot be installed on this 32-bit Windows.";

    // The interactive run shows the reason in a box and uses up the "ok"; the silent runs below
    // give the exit code alone.
    EXPECT_THAT(run({"ok"}).transcript, ElementsAre(error(why), "> ok", "exit 1"));
    EXPECT_THAT(runWith("/S /ALLUSERS").transcript, ElementsAre("exit 1"));
    EXPECT_THAT(runWith("/S /CURRENTUSER").transcript, ElementsAre("exit 1"));

    // Looked at after the three runs, so a trace left by one of them fails the test.
    EXPECT_FALSE(exists(ProgramFiles + "DemoWriter"));
    EXPECT_THAT(installLocations(), ElementsAre());
}

}  // namespace
}  // namespace scenario
