#include "ScenarioTest.h"

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class StandardUserScenario : public ScenarioTest {
protected:
    StandardUserScenario()
    {
        writePackage(demoPackage());
        settings.standardUser = true;
    }
};

// The fault that a machine where everything runs elevated hides: an unelevated install into the
// system's program files folder is refused there, before anything is written, and the log names
// the ways forward.
TEST_F(StandardUserScenario, CannotInstallIntoTheSystemsProgramFiles)
{
    const Session session = runWith("/VERYSILENT /DIR=\"C:\\Program files\" /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    EXPECT_FALSE(exists(InstallFolder));
    EXPECT_THAT(logEvents("C:\\setup.log"),
                Contains("Error: Installing into C:\\Program files needs administrator rights: install "
                         "for all users with /ALLUSERS, or choose another directory with /DIR"));
    EXPECT_THAT(logEvents("C:\\setup.log"), Contains("Result: exit code 4 (error while installing)"));
}

// A refused run leaves the machine as it found it, but for its log: the user's own programs
// folder, not chosen, is not made on the way.
class RefusedRun : public StandardUserScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedRun, MakesNothingButItsLog)
{
    makeFolder(settings.localAppData);
    const std::set<std::string> before = allEntries();

    const Session session = runWith(std::string(GetParam()) + " /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    std::set<std::string> after = allEntries();
    after.erase("C:\\setup.log");
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(StandardUserScenario, RefusedRun,
                         ::testing::Values("/VERYSILENT /CURRENTUSER /DIR=\"C:\\Program files\"",
                                           "/VERYSILENT /DIR=\"C:\\Program files\""));

TEST_F(StandardUserScenario, InstallsWhereTheUserMayWrite)
{
    makeFolder("C:\\Users\\u\\Apps");

    const Session session = runWith("/VERYSILENT /DIR=C:\\Users\\u\\Apps");

    EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
    EXPECT_TRUE(exists("C:\\Users\\u\\Apps\\DemoWriter\\demo.exe"));
}

}  // namespace
}  // namespace scenario
