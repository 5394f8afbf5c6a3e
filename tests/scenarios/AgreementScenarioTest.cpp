#include "ScenarioTest.h"

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

const std::string RefusalQuestion = "If you do not agree then the installation will be incomplete  .";

class AgreementScenario : public ScenarioTest {
protected:
    AgreementScenario() { writePackage(demoPackage()); }
};

TEST_F(AgreementScenario, CarriesThirtyFourLinesWithTheProgramNameInTheSecond)
{
    const Session session = run({"dump ULAform.Agreement"});

    const Lines agreement = memoLines(after(session.transcript, "> dump ULAform.Agreement").at(0));
    ASSERT_EQ(agreement.size(), 34u);
    EXPECT_EQ(agreement[0], " End User Agreement for :-");
    EXPECT_EQ(agreement[1], "Demo Writer");
}

TEST_F(AgreementScenario, DisagreeThenNoThenAgreeGoesOnAsAgreeAlone)
{
    const Session session =
        run({"click Formx.Go", "click ULAform.Disagree", "no", "dump ULAform", "click ULAform.Agree"});

    EXPECT_THAT(elidingLongTexts(after(session.transcript, "show Formx")), ElementsAreArray(Lines{
                                                                               "> click Formx.Go",
                                                                               "show ULAform",
                                                                               "> click ULAform.Disagree",
                                                                               confirm(RefusalQuestion),
                                                                               "> no",
                                                                               "> dump ULAform",
                                                                               "ULAform = Agreement",
                                                                               "ULAform.UserAg = User Agreement",
                                                                               "ULAform.Agreement = ...",
                                                                               "ULAform.Agree = I &Agree >",
                                                                               "ULAform.Disagree = I &Do Not Agree",
                                                                               "> click ULAform.Agree",
                                                                               "hide ULAform",
                                                                               "show InstallDirectory",
                                                                               "idle InstallDirectory",
                                                                           }));
}

TEST_F(AgreementScenario, DisagreeThenYesEndsAtOnce)
{
    const Session session = run({"click Formx.Go", "click ULAform.Disagree", "yes", "click ULAform.Agree"});

    EXPECT_EQ(session.status, 0);
    EXPECT_THAT(after(session.transcript, "show Formx"), ElementsAreArray(Lines{
                                                             "> click Formx.Go",
                                                             "show ULAform",
                                                             "> click ULAform.Disagree",
                                                             confirm(RefusalQuestion),
                                                             "> yes",
                                                             "exit 0",
                                                         }));
}

TEST_F(AgreementScenario, TheWelcomeWindowTakesNoInputWhileTheAgreementIsOpen)
{
    const Session session = run({"click Formx.Go", "click Formx.Button1"});

    EXPECT_EQ(session.status, 1);
    EXPECT_THAT(after(session.transcript, "show ULAform"), ElementsAreArray(Lines{
                                                               "> click Formx.Button1",
                                                               "error: window Formx is disabled",
                                                           }));
}

}  // namespace
}  // namespace scenario
