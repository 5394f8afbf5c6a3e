/*
 * Runs the installer on two unusual packages and compares what follows "show Gaugeform" in the
 * transcript, line for line. One package has a data file that is too short, so the copy fails with
 * the window open; the other has neither files nor a program name. Each script begins with
 * GoAgreeContinue, the clicks that lead to the window, and then answers boxes or dumps controls.
 */
#include "ScenarioTest.h"

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

const std::string ExitQuestion = "The installation is incomplete . Are you sure you wish to exit ?";

class ProgressWindowScenario : public ScenarioTest {};

// The window stays on screen after a run has stopped, and its Cancel still asks the exit
// question.
TEST_F(ProgressWindowScenario, StaysAfterAFailedRunAndItsCancelAsksTheExitQuestion)
{
    // The table lists 1,500 + 2,048 = 3,548 bytes, but the data now has 3,547. So demo.exe is
    // complete and the second 1,024-byte block of readme.txt is one byte short.
    Package package = demoPackage();
    package.data.pop_back();
    writePackage(package);

    // The answers are used up in order: "ok" closes the error box, "no" and "yes" answer the two
    // exit questions.
    const Session session = run(GoAgreeContinue + Lines{"ok", "click Gaugeform.Cancel", "no", "dump Gaugeform.Progress",
                                                        "click Gaugeform.Cancel", "yes"});

    // The file bar reaches 100 for readme.txt before the error shows, and the later dump finds the
    // overall bar still at 100.
    EXPECT_THAT(after(session.transcript, "show Gaugeform"), ElementsAreArray(Lines{
                                                                 "progress Gaugeform.Progress 50",
                                                                 "text Gaugeform.Working highspeed",
                                                                 "progress Gaugeform.ProgressBar 100",
                                                                 "progress Gaugeform.Progress 100",
                                                                 "progress Gaugeform.ProgressBar 50",
                                                                 "progress Gaugeform.ProgressBar 100",
                                                                 error("Read beyond end of file."),
                                                                 "> ok",
                                                                 "> click Gaugeform.Cancel",
                                                                 confirm(ExitQuestion),
                                                                 "> no",
                                                                 "> dump Gaugeform.Progress",
                                                                 "Gaugeform.Progress = 100",
                                                                 "> click Gaugeform.Cancel",
                                                                 confirm(ExitQuestion),
                                                                 "> yes",
                                                                 "exit 0",
                                                             }));
}

TEST_F(ProgressWindowScenario, KeepsItsCaptionsWithAnEmptyProgramName)
{
    // With no files to copy, both bars are still 0 in the dump.
    Package package = makePackage({});
    package.line(0) = "";
    writePackage(package);

    // The dump is made while the first closing box waits for its answer, so the transcript ends
    // with "idle box".
    const Session session = run(GoAgreeContinue + Lines{"dump Gaugeform"});

    EXPECT_THAT(after(session.transcript, "show Gaugeform"),
                ElementsAreArray(Lines{
                    info(" can be found on your startbar under Demo Writer . "),
                    "> dump Gaugeform",
                    "Gaugeform = Application Installation",
                    "Gaugeform.Name = ",
                    "Gaugeform.Namelabel = ",
                    "Gaugeform.Working = Working ... Please Wait",
                    "Gaugeform.Progressmeter = Install Progress ",
                    "Gaugeform.Progress = 0",
                    "Gaugeform.Cancel = Cancel",
                    "Gaugeform.Filepro = File Progress",
                    "Gaugeform.ProgressBar = 0",
                    "idle box",
                }));
}

}  // namespace
}  // namespace scenario
