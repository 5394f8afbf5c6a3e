#include "app/StartDecision.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace setup {
namespace {

using Action = StartDecision::Action;
using platform::RegistryHive;

const PackageFacts Package32{"Demo Writer", false};
const PackageFacts Package64{"Demo Writer", true};

// elevated, 64-bit Windows, the uninstaller, its install for all users
const MachineFacts Admin{true, true, false, false};
const MachineFacts StandardUser{false, true, false, false};
const MachineFacts Windows32{false, false, false, false};
const MachineFacts UserUninstall{false, true, true, false};
const MachineFacts MachineUninstall{false, true, true, true};
const MachineFacts AdminUninstall{true, true, true, true};

// hive, offers the user's programs folder, may turn to all users
const InstallPlan AsEver{RegistryHive::CurrentUser, false, false};
const InstallPlan OwnFolder{RegistryHive::CurrentUser, true, true};
const InstallPlan ChosenFolder{RegistryHive::CurrentUser, false, true};
const InstallPlan ElevatedOwnFolder{RegistryHive::CurrentUser, true, false};
const InstallPlan Machine{RegistryHive::LocalMachine, false, false};
const InstallPlan Machine64{RegistryHive::LocalMachine64, false, false};

const std::string InstallRefused = "Installing for all users needs administrator rights, which were not given";
const std::string InstallUacOff =
    "Installing for all users needs administrator rights, and the installer was started again without them; "
    "User Account Control may be turned off. Start it with \"Run as administrator\", or install for the current "
    "user with /CURRENTUSER";
const std::string RemovalRefused =
    "Removing an installation for all users needs administrator rights, which were not given; nothing was removed";
const std::string RemovalUacOff =
    "Removing an installation for all users needs administrator rights, and the uninstaller was started again "
    "without them; User Account Control may be turned off. Start it with \"Run as administrator\"; nothing was "
    "removed";

struct Case {
    const char* what;
    const char* arguments;
    PackageFacts package;
    MachineFacts machine;
    Action action;
    InstallPlan install;
    std::string elevatedArguments;
    std::string problem;
};

void PrintTo(const Case& run, std::ostream* out)
{
    *out << run.what;
}

class StartDecisionTable : public ::testing::TestWithParam<Case> {};

TEST_P(StartDecisionTable, DecidesFromTheCommandLineAndTheFacts)
{
    const Case& expected = GetParam();
    const StartDecision decision =
        decideStart(parseCommandLine(expected.arguments), expected.package, expected.machine);

    EXPECT_EQ(decision.action, expected.action);
    EXPECT_EQ(decision.uninstall, expected.machine.uninstaller);
    EXPECT_EQ(decision.problem, expected.problem);
    EXPECT_EQ(decision.elevatedArguments, expected.elevatedArguments);
    if (expected.action == Action::Run || expected.action == Action::AskWhomToInstallFor) {
        EXPECT_EQ(decision.install.hive, expected.install.hive);
        EXPECT_EQ(decision.install.offersUserPrograms, expected.install.offersUserPrograms);
        EXPECT_EQ(decision.install.mayTurnToAllUsers, expected.install.mayTurnToAllUsers);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Install, StartDecisionTable,
    ::testing::Values(
        Case{"PlainAndElevated", "", Package32, Admin, Action::Run, AsEver, "", ""},
        Case{"PlainAsksAStandardUser", "", Package32, StandardUser, Action::AskWhomToInstallFor, OwnFolder,
             "/RELAUNCHED /ALLUSERS", ""},
        Case{"TheQuestionPassesTheLineOn", "/D=C:\\Program Files", Package32, StandardUser, Action::AskWhomToInstallFor,
             ChosenFolder, "/RELAUNCHED /ALLUSERS /D=C:\\Program Files", ""},
        Case{"SilentAsksNobody", "/S", Package32, StandardUser, Action::Run, OwnFolder, "", ""},
        Case{"ChosenDirectoryIsNotMade", "/S /DIR=C:\\Apps", Package32, StandardUser, Action::Run, ChosenFolder, "",
             ""},
        Case{"WizardForTheCurrentUserAsksNothing", "/CURRENTUSER", Package32, StandardUser, Action::Run, OwnFolder, "",
             ""},
        Case{"CurrentUserSwitchWhenElevated", "/S /CURRENTUSER", Package32, Admin, Action::Run, ElevatedOwnFolder, "",
             ""},
        Case{"ElevatedWithoutScopeAsEver", "/S", Package32, Admin, Action::Run, AsEver, "", ""},
        Case{"AllUsersElevated", "/S /ALLUSERS", Package32, Admin, Action::Run, Machine, "", ""},
        Case{"AllUsers64BitPrograms", "/S /ALLUSERS", Package64, Admin, Action::Run, Machine64, "", ""},
        Case{"AllUsersStartsElevated",
             "/S /ALLUSERS /LOG",
             Package32,
             StandardUser,
             Action::StartElevated,
             {},
             "/RELAUNCHED /S /ALLUSERS /LOG",
             InstallRefused},
        Case{"RestartedElevatedGoesOn", "/RELAUNCHED /S /ALLUSERS", Package32, Admin, Action::Run, Machine, "", ""},
        Case{"RestartedWithoutRightsStops",
             "/RELAUNCHED /S /ALLUSERS",
             Package32,
             StandardUser,
             Action::Stop,
             {},
             "",
             InstallUacOff},
        Case{"RestartSwitchOnlyWithAllUsers",
             "/S /RELAUNCHED",
             Package32,
             Admin,
             Action::Refuse,
             {},
             "",
             "/RELAUNCHED is the installer's own, for the run it starts for all users; it goes only with "
             "/ALLUSERS"},
        Case{"BadSwitch", "/S /BOGUS", Package32, Admin, Action::Refuse, {}, "", "Unknown switch /BOGUS"},
        Case{"Help", "/?", Package64, Windows32, Action::ShowHelp, {}, "", ""},
        Case{"SixtyFourBitOn32BitWindows",
             "",
             Package64,
             Windows32,
             Action::Refuse,
             {},
             "",
             "Demo Writer is made for 64-bit Windows and cannot be installed on this 32-bit Windows"},
        Case{"ThirtyTwoBitOn32BitWindows", "/S /CURRENTUSER", Package32, Windows32, Action::Run, OwnFolder, "", ""}));

INSTANTIATE_TEST_SUITE_P(
    Uninstall, StartDecisionTable,
    ::testing::Values(
        Case{"UsersOwn", "", {}, UserUninstall, Action::Run, {}, "", ""},
        Case{"ForAllUsersElevated", "/S", {}, AdminUninstall, Action::Run, {}, "", ""},
        Case{"ForAllUsersStartsElevated",
             "",
             {},
             MachineUninstall,
             Action::StartElevated,
             {},
             "/RELAUNCHED",
             RemovalRefused},
        Case{"ForAllUsersPassesTheLineOn",
             "/S /LOG=C:\\u.log",
             {},
             MachineUninstall,
             Action::StartElevated,
             {},
             "/RELAUNCHED /S /LOG=C:\\u.log",
             RemovalRefused},
        Case{
            "RestartedWithoutRightsStops", "/RELAUNCHED /S", {}, MachineUninstall, Action::Stop, {}, "", RemovalUacOff},
        Case{"TakesNoDirectory",
             "/S /DIR=C:\\Apps",
             {},
             UserUninstall,
             Action::Refuse,
             {},
             "",
             "/DIR and /D choose where to install; an uninstall takes none"},
        Case{"TakesNoScope",
             "/S /ALLUSERS",
             {},
             AdminUninstall,
             Action::Refuse,
             {},
             "",
             "/ALLUSERS and /CURRENTUSER choose whom an install is for; an uninstall takes neither"},
        Case{"BadSwitch", "/S /BOGUS", {}, UserUninstall, Action::Refuse, {}, "", "Unknown switch /BOGUS"},
        Case{"TakesNoDowngrade", "/S /ALLOWDOWNGRADE", {}, UserUninstall, Action::Refuse, {}, "",
             "/ALLOWDOWNGRADE lets an install replace a newer version; an uninstall takes none"},
        Case{"TakesTheToolsQuietSwitches", "/SP- /VERYSILENT /SUPPRESSMSGBOXES /NORESTART /NOCANCEL", {},
             UserUninstall, Action::Run, {}, "", ""},
        Case{"Help", "/HELP", {}, MachineUninstall, Action::ShowHelp, {}, "", ""}));

TEST(RelaunchedCommandLine, PutsItsSwitchFirst)
{
    EXPECT_EQ(relaunchedCommandLine(""), "/RELAUNCHED");
    EXPECT_EQ(relaunchedCommandLine("/S /D=C:\\A B"), "/RELAUNCHED /S /D=C:\\A B");
    EXPECT_TRUE(parseCommandLine(relaunchedCommandLine("/S /ALLUSERS")).relaunched);
}

}  // namespace
}  // namespace setup
