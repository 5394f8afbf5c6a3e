/*
 * Checks that Enter, Esc and Tab do in the installer's windows what the buttons do for the mouse.
 * A table supplies scripts that click their way to a window and then press keys, and a single
 * parameterized test runs them and compares the transcript from that window on. A separate test
 * covers a key name that the script reader does not know.
 */
#include "ScenarioTest.h"

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

// The spaces before the punctuation here and in the next text are part of what is compared, so
// tidying them breaks the tests.
const std::string ExitQuestion = "The installation is incomplete . Are you sure you wish to exit ?";
const std::string RefusalQuestion = "If you do not agree then the installation will be incomplete  .";

struct Keys {
    const char* name;
    Lines script;
    // The transcript after the last line of `script` that is no key.
    std::string from;
    Lines expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Keys.
// Failures then show the case's name.
void PrintTo(const Keys& keys, std::ostream* out)
{
    *out << keys.name;
}

// The constructor runs anew for each case, so the package is on disk before the script starts.
class KeyboardScenario : public ScenarioTest, public ::testing::WithParamInterface<Keys> {
protected:
    KeyboardScenario() { writePackage(demoPackage()); }
};

TEST_P(KeyboardScenario, ActsAsTheWindowsButtons)
{
    const Session session = run(GetParam().script);

    EXPECT_THAT(after(session.transcript, GetParam().from), ElementsAreArray(GetParam().expected));
}

// An "idle" line ends a case whose script runs out while a window or box still waits. In the tab
// order case two tabs lead from the text past Agree to Disagree; after "no" the focus is still
// there, so two more go round to the text and on to Agree.
INSTANTIATE_TEST_SUITE_P(
    EachWindow, KeyboardScenario,
    ::testing::Values(
        Keys{"WelcomeEnterIsStart", {"key Enter"}, "show Formx", {"> key Enter", "show ULAform", "idle ULAform"}},
        Keys{"WelcomeEscIsCancel",
             {"key Esc", "yes"},
             "show Formx",
             {"> key Esc", confirm(ExitQuestion), "> yes", "exit 0"}},
        Keys{"WelcomeTabThenEnterIsCancel",
             {"key Tab", "key Enter", "no"},
             "show Formx",
             {"> key Tab", "> key Enter", confirm(ExitQuestion), "> no", "idle Formx"}},
        Keys{"AgreementEnterFromTheTextIsAgree",
             {"click Formx.Go", "key Enter"},
             "show ULAform",
             {"> key Enter", "hide ULAform", "show InstallDirectory", "idle InstallDirectory"}},
        Keys{"AgreementEscIsDoNotAgree",
             {"click Formx.Go", "key Esc", "no"},
             "show ULAform",
             {"> key Esc", confirm(RefusalQuestion), "> no", "idle ULAform"}},
        Keys{"AgreementTabOrderIsTextAgreeDisagree",
             {"click Formx.Go", "key Tab", "key Tab", "key Enter", "no", "key Tab", "key Tab", "key Enter"},
             "show ULAform",
             {"> key Tab", "> key Tab", "> key Enter", confirm(RefusalQuestion), "> no", "> key Tab", "> key Tab",
              "> key Enter", "hide ULAform", "show InstallDirectory", "idle InstallDirectory"}},
        Keys{"AgreementShiftTabGoesBackAroundTheEnd",
             {"click Formx.Go", "key Shift+Tab", "key Enter", "no"},
             "show ULAform",
             {"> key Shift+Tab", "> key Enter", confirm(RefusalQuestion), "> no", "idle ULAform"}},
        Keys{"DirectoryEnterInTheListIsTheListsOwn",
             {"click Formx.Go", "click ULAform.Agree", "key Enter"},
             "show InstallDirectory",
             {"> key Enter", "idle InstallDirectory"}},
        Keys{"DirectoryTabToContinueThenEnter",
             {"click Formx.Go", "click ULAform.Agree", "key Tab", "key Tab", "key Enter"},
             "show InstallDirectory",
             Lines{"> key Tab", "> key Tab", "> key Enter", "hide InstallDirectory", "show Gaugeform"} +
                 DemoCopyProgress +
                 Lines{scenario::info("Demo Writer can be found on your startbar under Demo Writer . "), "idle box"}},
        Keys{"DirectoryEscIsCancel",
             {"click Formx.Go", "click ULAform.Agree", "key Esc", "no"},
             "show InstallDirectory",
             {"> key Esc", confirm(ExitQuestion), "> no", "idle InstallDirectory"}},
        Keys{"ProgressEscWhileCopyingIsCancel",
             {"click Formx.Go", "click ULAform.Agree", "click InstallDirectory.Continue", "after 1024 key Esc", "yes"},
             "show Gaugeform",
             {"progress Gaugeform.Progress 50", "text Gaugeform.Working highspeed",
              "progress Gaugeform.ProgressBar 100", "> after 1024 key Esc", confirm(ExitQuestion), "> yes",
              "exit 0"}}));

// Built on ScenarioTest itself, because it takes no parameter, and so it writes the package on its
// own. The unknown key ends the run with status 1.
TEST_F(ScenarioTest, AnUnknownKeyIsAnError)
{
    writePackage(demoPackage());

    const Session session = run({"key F5"});

    EXPECT_EQ(session.status, 1);
    EXPECT_THAT(after(session.transcript, "show Formx"), ElementsAreArray(Lines{"> key F5", "error: unknown key: F5"}));
}

}  // namespace
}  // namespace scenario
