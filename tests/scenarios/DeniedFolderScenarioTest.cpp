#include "UninstallScenario.h"

#include <algorithm>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

const std::string ProgramFiles = "C:\\Program files";
const std::string UsersApps = "C:\\Users\\u\\Apps";
const std::string Offer =
    confirm("Installing into C:\\Program files needs administrator rights. Install Demo Writer for all users of "
            "this computer instead? Yes asks for the rights; No lets you choose another directory.");
const std::string ElevatedCopy = "elevation requested: /RELAUNCHED /ALLUSERS /SILENT /DIR=\"C:\\Program files\"";

// A standard user whose wizard starts in the system's program files folder, which refuses the
// install folder; the user declines the question about all users at start, and meets the offer
// in the directory window.
class DeniedFolderScenario : public ScenarioTest {
protected:
    DeniedFolderScenario()
    {
        writePackage(demoPackage());
        writeFile(SetupProgram, SetupBytes);
        settings.programFile = SetupProgram;
        settings.standardUser = true;
        makeFolder("C:\\Users\\u\\AppData\\Local");
        makeFolder("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs");
        makeFolder(UsersApps);
    }

    // The hives that hold an uninstall entry, as "HKLM" or "HKCU" (the user's lines have no prefix).
    Lines entryHives() const
    {
        Lines hives;
        for (const std::string& line : registryLines()) {
            if (line.find("\tInstallLocation\t") != std::string::npos)
                hives.push_back(line.rfind("HKLM\\", 0) == 0 ? "HKLM" : "HKCU");
        }
        return hives;
    }
};

// The user's answers from the offer on, what the transcript shows, and where the install went.
struct Answer {
    const char* what;
    Lines script;
    Lines shown;
    int elevations;
    std::string installedIn;
    std::string hive;
};

void PrintTo(const Answer& answer, std::ostream* out)
{
    *out << answer.what;
}

class OfferInTheWizard : public DeniedFolderScenario, public ::testing::WithParamInterface<Answer> {};

TEST_P(OfferInTheWizard, LeadsToAllUsersOrAnotherDirectory)
{
    const Answer& answer = GetParam();

    const Session session = runWith("/DIR=\"" + ProgramFiles + "\"", Lines{"no"} + GoAgreeContinue + answer.script);

    for (const std::string& line : answer.shown)
        EXPECT_THAT(session.transcript, Contains(line));
    EXPECT_EQ(std::count_if(session.transcript.begin(), session.transcript.end(),
                            [](const std::string& line) { return line.rfind("elevation requested: ", 0) == 0; }),
              answer.elevations);
    EXPECT_THAT(session.transcript, Not(Contains(error("File access denied"))));
    EXPECT_EQ(session.transcript.back(), "exit 0");
    EXPECT_TRUE(exists(answer.installedIn + "\\DemoWriter\\demo.exe"));
    EXPECT_THAT(entryHives(), ElementsAre(answer.hive));
}

INSTANTIATE_TEST_SUITE_P(Answers, OfferInTheWizard,
                         ::testing::Values(
                             // The elevated run goes straight to the copy, with nothing left to ask.
                             Answer{"AllUsers",
                                    {"yes", "elevate yes"},
                                    {Offer, "> yes", ElevatedCopy, "> elevate yes"},
                                    1,
                                    ProgramFiles,
                                    "HKLM"},
                             Answer{"AnotherDirectory",
                                    {"no", "dir " + UsersApps, "click InstallDirectory.Continue", "ok", "ok"},
                                    {Offer, "> no"},
                                    0,
                                    UsersApps,
                                    "HKCU"},
                             // A refused prompt leaves the user in the directory window.
                             Answer{"PromptRefused",
                                    {"yes", "elevate no", "dir " + UsersApps, "click InstallDirectory.Continue", "ok",
                                     "ok"},
                                    {Offer, "> yes", ElevatedCopy, "> elevate no"},
                                    1,
                                    UsersApps,
                                    "HKCU"}),
                         [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace scenario
