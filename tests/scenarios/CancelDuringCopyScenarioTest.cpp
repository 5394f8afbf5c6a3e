#include "ScenarioTest.h"

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

const std::string ExitQuestion = "The installation is incomplete . Are you sure you wish to exit ?";

class CancelDuringCopyScenario : public ScenarioTest {};

// The question comes between two blocks and the copy waits for it: "No" goes on from the very
// byte where it stopped, and the run ends as one without the question does.
TEST_F(CancelDuringCopyScenario, NoResumesTheCopyWhereItStopped)
{
    const Package package = demoPackage();
    writePackage(package);

    const Session session = run(GoAgreeContinue + Lines{"after 1024 click Gaugeform.Cancel", "no"} + Lines{"ok", "ok"});

    EXPECT_THAT(after(session.transcript, "show Gaugeform"), ElementsAreArray(Lines{
                                                                                  "progress Gaugeform.Progress 50",
                                                                                  "text Gaugeform.Working highspeed",
                                                                                  "progress Gaugeform.ProgressBar 100",
                                                                                  "> after 1024 click Gaugeform.Cancel",
                                                                                  confirm(ExitQuestion),
                                                                                  "> no",
                                                                                  "progress Gaugeform.Progress 100",
                                                                                  "progress Gaugeform.ProgressBar 50",
                                                                                  "progress Gaugeform.ProgressBar 100",
                                                                              } +
                                                                              closingBoxes()));
    EXPECT_EQ(readFile(InstallFolder + "demo.exe"), package.bytesOf(1));
    EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.bytesOf(2));
    EXPECT_TRUE(exists(InstallFolder + "config.txt"));
}

struct LeavingCase {
    const char* when;
    std::int64_t afterBytes;
    std::set<std::string> installed;  // names in the install folder afterwards
};

std::ostream& operator<<(std::ostream& out, const LeavingCase& c)
{
    return out << c.when;
}

class LeavingDuringCopy : public CancelDuringCopyScenario, public ::testing::WithParamInterface<LeavingCase> {};

// first.bin 1,500 bytes, second.bin 300 KiB (more than the writer buffers at once), third.bin
// 2,048 bytes. "Yes" ends the program at once: complete files stay, the one being written goes,
// and nothing after it (files, shortcuts, the saved configuration) is made.
TEST_P(LeavingDuringCopy, YesKeepsTheCompleteFilesAndRemovesThePartialOne)
{
    const Package package = makePackage({{"first.bin", 1500}, {"second.bin", 300 * 1024}, {"third.bin", 2048}});
    writePackage(package);
    const std::string cancel = "after " + std::to_string(GetParam().afterBytes) + " click Gaugeform.Cancel";

    const Session session = run(GoAgreeContinue + Lines{cancel, "yes"});

    EXPECT_THAT(after(session.transcript, "> " + cancel), ElementsAreArray(Lines{
                                                              confirm(ExitQuestion),
                                                              "> yes",
                                                              "exit 0",
                                                          }));
    EXPECT_EQ(session.status, 0);
    std::set<std::string> installed;
    for (const std::string& entry : allEntries())
        if (entry.rfind(InstallFolder, 0) == 0)
            installed.insert(entry.substr(InstallFolder.size()));
    EXPECT_EQ(installed, GetParam().installed);
    for (std::size_t file = 1; file <= 3; ++file) {
        const std::string name = package.lines[8 + 2 * (file - 1)];
        if (installed.count(name)) {
            EXPECT_EQ(readFile(InstallFolder + name), package.bytesOf(file)) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    CancelDuringCopyScenario, LeavingDuringCopy,
    ::testing::Values(LeavingCase{"in the first file's only block", 1, {}},
                      // first.bin ends in single bytes, so the next chance is second.bin's start, before it is made.
                      LeavingCase{"between two files", 1025, {"first.bin"}},
                      LeavingCase{"after the writer wrote part of the file", 1500 + 200 * 1024, {"first.bin"}},
                      LeavingCase{"in the last block of the middle file", 1500 + 300 * 1024, {"first.bin"}},
                      LeavingCase{"in the last file", 1500 + 300 * 1024 + 1, {"first.bin", "second.bin"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct ReachCase {
    const char* what;
    Lines script;
    Lines expected;  // the transcript after the first file's only block
    int status;
};

std::ostream& operator<<(std::ostream& out, const ReachCase& c)
{
    return out << c.what;
}

class ReachDuringCopy : public CancelDuringCopyScenario, public ::testing::WithParamInterface<ReachCase> {};

// While the copy runs, the progress window's Cancel is the only thing the user can reach.
TEST_P(ReachDuringCopy, OnlyTheProgressWindowTakesInput)
{
    writePackage(demoPackage());

    const Session session = run(GoAgreeContinue + GetParam().script);

    EXPECT_THAT(after(session.transcript, "progress Gaugeform.ProgressBar 100"), ElementsAreArray(GetParam().expected));
    EXPECT_EQ(session.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    CancelDuringCopyScenario, ReachDuringCopy,
    ::testing::Values(ReachCase{"a second Start",
                                {"after 1024 click Formx.Go"},
                                {"> after 1024 click Formx.Go", "error: window Formx is disabled"},
                                1},
                      ReachCase{"the welcome window's Exit",
                                {"after 1024 click Formx.Button1"},
                                {"> after 1024 click Formx.Button1", "error: window Formx is disabled"},
                                1},
                      ReachCase{"the system's request to close, answered Yes",
                                {"after 1024 close Gaugeform", "yes"},
                                {"> after 1024 close Gaugeform", confirm(ExitQuestion), "> yes", "exit 0"},
                                0},
                      ReachCase{"the system's request to close, answered No",
                                {"after 1024 close Gaugeform", "no", "ok", "ok"},
                                Lines{"> after 1024 close Gaugeform", confirm(ExitQuestion), "> no",
                                      "progress Gaugeform.Progress 100", "progress Gaugeform.ProgressBar 50",
                                      "progress Gaugeform.ProgressBar 100"} +
                                    closingBoxes(),
                                0},
                      ReachCase{"a look at the bars",
                                {"after 2000 dump Gaugeform.ProgressBar", "ok", "ok"},
                                Lines{"progress Gaugeform.Progress 100", "progress Gaugeform.ProgressBar 50",
                                      "> after 2000 dump Gaugeform.ProgressBar", "Gaugeform.ProgressBar = 50",
                                      "progress Gaugeform.ProgressBar 100"} +
                                    closingBoxes(),
                                0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// After a copy that failed, the other windows take input again and Start runs anew.
TEST_F(CancelDuringCopyScenario, AFailedCopyGivesTheOtherWindowsBack)
{
    Package package = demoPackage();
    package.data.pop_back();
    writePackage(package);

    const Session session = run(GoAgreeContinue + Lines{"ok", "click Formx.Go"});

    EXPECT_THAT(after(session.transcript, error("Read beyond end of file.")), ElementsAreArray(Lines{
                                                                                  "> ok",
                                                                                  "> click Formx.Go",
                                                                                  "show ULAform",
                                                                                  "idle ULAform",
                                                                              }));
    // Its progress window takes the system's request to close only while a copy runs.
    EXPECT_EQ(run(GoAgreeContinue + Lines{"ok", "close Gaugeform"}).transcript.back(),
              "error: window Gaugeform has no close box");
}

TEST_F(CancelDuringCopyScenario, AnAfterActionNeedsARunningCopyAndAByteCount)
{
    writePackage(demoPackage());
    const struct {
        Lines script;
        std::string error;
    } cases[] = {
        {{"after 0 click Formx.Go"}, "error: nothing is being copied"},
        {GoAgreeContinue + Lines{"after lots click Gaugeform.Cancel"}, "error: after takes a byte count: lots"},
        {GoAgreeContinue + Lines{"after -1 click Gaugeform.Cancel"}, "error: after takes a byte count: -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script.back());
        const Session session = run(c.script);
        EXPECT_EQ(session.transcript.back(), c.error);
        EXPECT_EQ(session.status, 1);
    }
}

}  // namespace
}  // namespace scenario
