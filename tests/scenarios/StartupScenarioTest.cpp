/*
 * Starts the setup program on a simulated machine and compares the transcript of its captions,
 * texts and boxes with the lines expected. A test first prepares the disk, then gives run() a
 * script of clicks, dumps and box answers, which the transcript echoes after "> " among the
 * program's own output. A script that runs out in the welcome window ends the transcript with
 * "idle Formx", while a program that quits ends it with "exit 0". Order and spacing both count, so
 * a window text changed in the program has to be changed here too.
 */
#include "ScenarioTest.h"

#include <filesystem>

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

// Compared character by character. The spaces before the full stop and the question mark are part
// of what the program shows, so tidying them here makes both cancel tests fail.
const std::string ExitQuestion = "The installation is incomplete . Are you sure you wish to exit ?";

// Everything the four windows show, as their layouts and creation handlers left it.
const Lines DumpEveryWindow{"dump Formx", "dump InstallDirectory", "dump Gaugeform", "dump ULAform"};

// Writes no package itself, so a test that needs one calls writePackage() before run(). The test
// without a configuration relies on this.
class StartupScenario : public ScenarioTest {};

TEST_F(StartupScenario, CreatesTheFourWindowsInOrderThenWaitsInTheWelcomeWindow)
{
    writePackage(demoPackage());

    const Session session = run(DumpEveryWindow);

    EXPECT_EQ(session.status, 0);
    // The introduction and the agreement stand as "..." because elidingLongTexts() shortens them;
    // other tests look at their wording. The space figures follow from the demo package: its 3548
    // bytes count as 4 kilobytes, rounded up, and 100000 - 4 gives 99996.
    EXPECT_THAT(elidingLongTexts(session.transcript),
                ElementsAreArray(demoStartup() + Lines{
                                                     "> dump Formx",
                                                     "Formx = Demo Writer  Installation",
                                                     "Formx.Welcome = Welcome to the",
                                                     "Formx.Programname = Demo Writer",
                                                     "Formx.Installation = Installation Program",
                                                     "Formx.Introductions = ...",
                                                     "Formx.Go = &Start >",
                                                     "Formx.Button1 = &Cancel",
                                                     "> dump InstallDirectory",
                                                     "InstallDirectory = Installation Directory",
                                                     "InstallDirectory.Hintlabel = Installation Directory",
                                                     "InstallDirectory.Drivecombo = c",
                                                     "InstallDirectory.dircombo = C:\\Program files",
                                                     "InstallDirectory.InstallDir = Installation Directory :",
                                                     "InstallDirectory.putwhere = C:\\Program files",
                                                     "InstallDirectory.Freespace = Available Space :",
                                                     "InstallDirectory.spacethere = 100000 Kilobytes ",
                                                     "InstallDirectory.SpaceLeft = After installation",
                                                     "InstallDirectory.available = 99996 Kilobytes",
                                                     "InstallDirectory.Continue = &Continue >",
                                                     "InstallDirectory.Cancel = Cancel",
                                                     "> dump Gaugeform",
                                                     "Gaugeform = Application Installation",
                                                     "Gaugeform.Name = Demo Writer",
                                                     "Gaugeform.Namelabel = Demo Writer",
                                                     "Gaugeform.Working = Working ... Please Wait",
                                                     "Gaugeform.Progressmeter = Install Progress ",
                                                     "Gaugeform.Progress = 0",
                                                     "Gaugeform.Cancel = Cancel",
                                                     "Gaugeform.Filepro = File Progress",
                                                     "Gaugeform.ProgressBar = 0",
                                                     "> dump ULAform",
                                                     "ULAform = Agreement",
                                                     "ULAform.UserAg = User Agreement",
                                                     "ULAform.Agreement = ...",
                                                     "ULAform.Agree = I &Agree >",
                                                     "ULAform.Disagree = I &Do Not Agree",
                                                     "idle Formx",
                                                 }));
}

TEST_F(StartupScenario, TheIntroductionEndsByExplainingStartAndCancel)
{
    writePackage(demoPackage());

    const Session session = run({"dump Formx.Introductions"});

    // Works on the unshortened transcript. The dump puts the whole memo on the one line after its
    // echo, and memoLines() splits that into the lines of the text. If the dump gave nothing,
    // at(0) throws and the test fails.
    const Lines introduction = memoLines(after(session.transcript, "> dump Formx.Introductions").at(0));
    // Stops the test here, as back() on an empty list is undefined.
    ASSERT_FALSE(introduction.empty());
    EXPECT_THAT(introduction.back(), ::testing::HasSubstr("Start"));
    EXPECT_THAT(introduction.back(), ::testing::HasSubstr("Cancel"));
}

TEST_F(StartupScenario, OpensTheDriveRootWithoutAProgramFilesFolder)
{
    // Has to come before run(), since the starting directory is picked while the windows are
    // created. remove() deletes a folder only while it is empty, so nothing may be put in it
    // earlier.
    std::filesystem::remove(hostPath("C:\\Program files"));
    writePackage(demoPackage());

    const Session session = run({});

    // Written out instead of using demoStartup(), because putwhere now starts at the root. The
    // space figures stay the same, as the drive does.
    EXPECT_THAT(session.transcript, ElementsAreArray(Lines{
                                        "caption Formx Demo Writer  Installation",
                                        "text Formx.Programname Demo Writer",
                                        "text InstallDirectory.putwhere C:\\",
                                        "text InstallDirectory.spacethere 100000 Kilobytes ",
                                        "text InstallDirectory.available 99996 Kilobytes",
                                        "text Gaugeform.Name Demo Writer",
                                        "text Gaugeform.Namelabel Demo Writer",
                                        "show Formx",
                                        "idle Formx",
                                    }));
}

// Without a configuration the first integer read fails in the install-directory window's
// creation; its fallback fails the same way, and only that second failure is shown.
TEST_F(StartupScenario, WithoutConfigurationWarnsThenShowsOneConversionErrorAndStarts)
{
    // The first "ok" closes the warning and the second the conversion error. Both boxes come
    // before Formx is shown, so the dumps have to follow them.
    const Session session = run({"ok", "ok", "dump Formx", "dump ULAform.Agreement"});

    EXPECT_THAT(elidingLongTexts(session.transcript),
                ElementsAreArray(Lines{
                    info("Config.txt is corrupted . Please use a good copy of this package "),
                    "> ok",
                    "caption Formx   Installation",
                    "text InstallDirectory.putwhere C:\\Program files",
                    "text InstallDirectory.spacethere 100000 Kilobytes ",
                    "text InstallDirectory.putwhere C:\\",
                    error("'' is not a valid integer value."),
                    "> ok",
                    "show Formx",
                    "> dump Formx",
                    "Formx =   Installation",
                    "Formx.Welcome = Welcome to the",
                    "Formx.Programname = ",
                    "Formx.Installation = Installation Program",
                    "Formx.Introductions = ...",
                    "Formx.Go = &Start >",
                    "Formx.Button1 = &Cancel",
                    "> dump ULAform.Agreement",
                    "ULAform.Agreement = ...",
                    "idle Formx",
                }));
    // The comparison above sees the agreement only as "...", so its opening is read here from the
    // full transcript.
    const Lines agreement = memoLines(after(session.transcript, "> dump ULAform.Agreement").at(0));
    ASSERT_GE(agreement.size(), 3u);
    EXPECT_EQ(agreement[0], " End User Agreement for :-");
    EXPECT_EQ(agreement[1], "");
}

TEST_F(StartupScenario, CancelThenNoChangesNothing)
{
    writePackage(demoPackage());

    const Session session = run(DumpEveryWindow + Lines{"click Formx.Button1", "no"} + DumpEveryWindow);

    const Lines shown = after(session.transcript, "show Formx");
    // between() keeps its first marker and stops short of the second, so this holds the echoes and
    // contents of all four windows. Expecting the same block again after "> no" compares the
    // windows with their own earlier state.
    const Lines dump = between(shown, "> dump Formx", "> click Formx.Button1");
    EXPECT_THAT(shown, ElementsAreArray(dump +
                                        Lines{
                                            "> click Formx.Button1",
                                            confirm(ExitQuestion),
                                            "> no",
                                        } +
                                        dump + Lines{"idle Formx"}));
}

TEST_F(StartupScenario, CancelThenYesEndsAtOnceWithoutAnotherWord)
{
    writePackage(demoPackage());

    // The last dump is a probe: the program has to be gone by then, so no echo of it may follow
    // "exit 0".
    const Session session = run({"click Formx.Button1", "yes", "dump Formx"});

    EXPECT_EQ(session.status, 0);
    EXPECT_THAT(session.transcript, ElementsAreArray(demoStartup() + Lines{
                                                                         "> click Formx.Button1",
                                                                         confirm(ExitQuestion),
                                                                         "> yes",
                                                                         "exit 0",
                                                                     }));
}

}  // namespace
}  // namespace scenario
