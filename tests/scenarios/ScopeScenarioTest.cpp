#include "UninstallScenario.h"

#include <algorithm>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

const std::string UserPrograms = "C:\\Users\\u\\AppData\\Local\\Programs\\";
const std::string MachinePrograms = "C:\\Program Files\\";
// The same folder as the fixture's machine spells it.
const std::string ProgramFilesOnDisk = "C:\\Program files\\";
const std::string CommonPrograms = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs";
const std::string UserStartMenu = "C:\\Programs";

// The demo package with a program file of its own, so that each install lists itself, on a
// machine with the default folders of both scopes; the user's own programs folder is not made yet.
class ScopeScenario : public ScenarioTest {
protected:
    ScopeScenario()
    {
        writePackage(demoPackage());
        writeFile(SetupProgram, SetupBytes);
        settings.programFile = SetupProgram;
        makeFolder("C:\\Users\\u\\AppData\\Local");
        makeFolder(CommonPrograms);
    }

    // Each of our entries as "HIVE INSTALLLOCATION", HIVE being HKLM or HKCU.
    Lines entries() const
    {
        Lines found;
        for (const std::string& line : registryLines()) {
            const auto at = line.find("\tInstallLocation\tsz\t");
            if (at == std::string::npos)
                continue;
            const bool machine = line.rfind("HKLM\\", 0) == 0;
            found.push_back((machine ? "HKLM " : "HKCU ") + line.substr(at + 20));
        }
        return found;
    }

    // Whether the install (into `folder`, spelt on the disk as `onDisk`), the group and the entry
    // are where the run's scope puts them, and nowhere else.
    void expectInstalledIn(const std::string& folder, const std::string& onDisk, const std::string& programs,
                           const std::string& hive)
    {
        EXPECT_TRUE(exists(onDisk + "DemoWriter\\demo.exe"));
        EXPECT_TRUE(exists(onDisk + "DemoWriter\\uninstall.exe"));
        EXPECT_THAT(entries(), ElementsAre(hive + " " + folder + "DemoWriter\\"));
        for (const std::string& other : {UserPrograms, ProgramFilesOnDisk}) {
            if (other != onDisk) {
                EXPECT_FALSE(exists(other + "DemoWriter")) << other;
            }
        }
        for (const std::string& other : {UserStartMenu, CommonPrograms}) {
            EXPECT_EQ(exists(other + "\\Demo Writer\\demo.lnk"), other == programs) << other;
            EXPECT_EQ(exists(other + "\\Demo Writer\\readme.lnk"), other == programs) << other;
        }
    }
};

// Where a run's install folder (spelt as the program spells it, and as the disk does), shortcuts
// and entry go.
struct Where {
    std::string folder;
    std::string onDisk;
    std::string programs;
    std::string hive;
};

const Where AsEver{ProgramFilesOnDisk, ProgramFilesOnDisk, UserStartMenu, "HKCU"};
const Where ForTheUser{UserPrograms, UserPrograms, UserStartMenu, "HKCU"};
const Where ForAllUsers{MachinePrograms, ProgramFilesOnDisk, CommonPrograms, "HKLM"};

struct Case {
    const char* what;
    bool standardUser;
    std::string arguments;
    Lines script;
    Lines transcript;
    Where where;
};

class EachScope : public ScopeScenario, public ::testing::WithParamInterface<Case> {};

TEST_P(EachScope, InstallsWhollyInOneScope)
{
    const Case& run = GetParam();
    settings.standardUser = run.standardUser;

    const Session session = runWith(run.arguments, run.script);

    EXPECT_THAT(session.transcript, ElementsAreArray(run.transcript));
    expectInstalledIn(run.where.folder, run.where.onDisk, run.where.programs, run.where.hive);
}

const Lines NoPrompt;
const Lines ElevateYes{"elevate yes"};
const Lines Installed{"exit 0"};
// An unelevated run for all users, started again elevated with its command line.
Lines elevatedRun(const std::string& arguments)
{
    return {"elevation requested: /RELAUNCHED " + arguments, "> elevate yes", "exit 0", "exit 0"};
}
const std::string OlderDirectorySwitch = "/S /ALLUSERS /D=C:\\Program Files";

INSTANTIATE_TEST_SUITE_P(
    Scopes, EachScope,
    ::testing::Values(Case{"ElevatedAsEver", false, "/S", NoPrompt, Installed, AsEver},
                      Case{"ElevatedForTheCurrentUser", false, "/S /CURRENTUSER", NoPrompt, Installed, ForTheUser},
                      Case{"ElevatedForAllUsers", false, "/S /ALLUSERS", NoPrompt, Installed, ForAllUsers},
                      Case{"StandardUserWithoutASwitch", true, "/S", NoPrompt, Installed, ForTheUser},
                      Case{"StandardUserForTheCurrentUser", true, "/s /currentuser", NoPrompt, Installed, ForTheUser},
                      Case{"StandardUserForAllUsers", true, "/S /ALLUSERS", ElevateYes, elevatedRun("/S /ALLUSERS"),
                           ForAllUsers},
                      // /D= takes the rest of the line, so the switch passed on must not follow it.
                      Case{"StandardUserForAllUsersWithTheOlderDirectorySwitch", true, OlderDirectorySwitch, ElevateYes,
                           elevatedRun(OlderDirectorySwitch), ForAllUsers}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST_F(ScopeScenario, AStandardUsersWizardOffersTheUsersOwnProgramsFolder)
{
    settings.standardUser = true;

    const Session session = run(Lines{"no"} + GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(session.transcript, Contains("exit 0"));
    expectInstalledIn(UserPrograms, UserPrograms, UserStartMenu, "HKCU");
}

// A wizard without elevation and without a scope switch asks whom to install for, before any
// window; its answers and the prompt's, the start of the transcript, and where the install went.
struct Question {
    const char* what;
    std::string arguments;
    Lines answers;
    Lines opening;
    Where where;
};

void PrintTo(const Question& question, std::ostream* out)
{
    *out << question.what;
}

class WhomToInstallFor : public ScopeScenario, public ::testing::WithParamInterface<Question> {};

TEST_P(WhomToInstallFor, IsAskedOnceBeforeTheWindows)
{
    const Question& question = GetParam();
    settings.standardUser = true;

    const Session session = runWith(question.arguments, question.answers + GoAgreeContinue + Lines{"ok", "ok"});

    ASSERT_GE(session.transcript.size(), question.opening.size());
    EXPECT_THAT(Lines(session.transcript.begin(), session.transcript.begin() + question.opening.size()),
                ElementsAreArray(question.opening));
    const auto requests =
        std::count_if(session.transcript.begin(), session.transcript.end(),
                      [](const std::string& line) { return line.rfind("elevation requested: ", 0) == 0; });
    const auto asked = std::count_if(question.opening.begin(), question.opening.end(), [](const std::string& line) {
        return line.rfind("elevation requested: ", 0) == 0;
    });
    EXPECT_EQ(requests, asked);
    EXPECT_EQ(session.transcript.back(), "exit 0");
    expectInstalledIn(question.where.folder, question.where.onDisk, question.where.programs, question.where.hive);
}

const std::string WelcomeWindow = "caption Formx Demo Writer  Installation";
const std::string ForWhom = confirm("Install Demo Writer for all users of this computer? That needs administrator "
                                    "rights. Choose No to install it only for you.");

INSTANTIATE_TEST_SUITE_P(
    Scopes, WhomToInstallFor,
    ::testing::Values(Question{"AllUsers",
                               "",
                               {"yes", "elevate yes"},
                               {ForWhom, "> yes", "elevation requested: /RELAUNCHED /ALLUSERS", "> elevate yes",
                                WelcomeWindow},
                               ForAllUsers},
                      Question{"CurrentUser", "", {"no"}, {ForWhom, "> no", WelcomeWindow}, ForTheUser},
                      // A refused prompt comes back to the question.
                      Question{"PromptRefusedThenCurrentUser",
                               "",
                               {"yes", "elevate no", "no"},
                               {ForWhom, "> yes", "elevation requested: /RELAUNCHED /ALLUSERS", "> elevate no", ForWhom,
                                "> no", WelcomeWindow},
                               ForTheUser},
                      // The command line is passed on after our switches.
                      Question{"AllUsersWithADirectory",
                               "/D=C:\\Program Files",
                               {"yes", "elevate yes"},
                               {ForWhom, "> yes", "elevation requested: /RELAUNCHED /ALLUSERS /D=C:\\Program Files",
                                "> elevate yes", WelcomeWindow},
                               ForAllUsers},
                      // A switch that chooses asks nothing.
                      Question{"ChosenBySwitch", "/CURRENTUSER", {}, {WelcomeWindow}, ForTheUser}),
    [](const ::testing::TestParamInfo<Question>& info) { return std::string(info.param.what); });

TEST_F(ScopeScenario, TheLogNamesTheMachinesHiveForAllUsers)
{
    const Session session = runWith("/S /ALLUSERS /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
    const Lines events = logEvents("C:\\setup.log");
    const auto displayName = std::find_if(events.begin(), events.end(), [](const std::string& event) {
        return event.rfind("Registry value set: HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
                           "TaviroSetup-",
                           0) == 0 &&
               event.find(" DisplayName = Demo Writer") != std::string::npos;
    });
    EXPECT_NE(displayName, events.end());
}

TEST_F(ScopeScenario, AStandardUsersInstallIsRemovedWithoutRights)
{
    settings.standardUser = true;
    makeFolder(settings.temporaryDirectory);
    ASSERT_THAT(runWith("/S").transcript, ElementsAre("exit 0"));
    const std::string folder = UserPrograms + "DemoWriter\\";

    settings.programFile = folder + "uninstall.exe";
    const Session session = runWith("/S");

    EXPECT_THAT(session.transcript, ElementsAre("exit 0", "removed after exit " + folder + "uninstall.exe",
                                                "removed after exit " + folder));
    EXPECT_THAT(entries(), ElementsAre());
    EXPECT_FALSE(exists(UserStartMenu + "\\Demo Writer"));
    EXPECT_THAT(runWith("/S /UNINSTALL /ALLUSERS").transcript, ElementsAre("exit 1"));
}

// How an install for all users ends that cannot be had, and what the log says; nothing is
// installed anywhere.
struct Refusal {
    const char* what;
    const char* arguments;
    Lines script;
    Lines transcript;
    std::string why;
    std::string result;
};

class RefusedScope : public ScopeScenario, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedScope, EndsBeforeAnythingIsInstalled)
{
    const Refusal& run = GetParam();
    settings.standardUser = true;

    const Session session = runWith(std::string(run.arguments) + " /LOG=C:\\setup.log", run.script);

    EXPECT_THAT(session.transcript, ElementsAreArray(run.transcript));
    EXPECT_THAT(logEvents("C:\\setup.log"), Contains("Error: " + run.why));
    EXPECT_THAT(logEvents("C:\\setup.log"), Contains(run.result));
    EXPECT_THAT(entries(), ElementsAre());
    for (const std::string& folder : {UserPrograms, ProgramFilesOnDisk})
        EXPECT_FALSE(exists(folder + "DemoWriter")) << folder;
}

const std::string Requested = "elevation requested: /RELAUNCHED /S /ALLUSERS /LOG=C:\\setup.log";
const std::string NeedsRights = "Installing for all users needs administrator rights";

INSTANTIATE_TEST_SUITE_P(
    Scopes, RefusedScope,
    ::testing::Values(Refusal{"PromptRefused",
                              "/S /ALLUSERS",
                              {"elevate no"},
                              {Requested, "> elevate no", "exit 2"},
                              NeedsRights + ", which were not given",
                              "Result: exit code 2 (cancelled before copying)"},
                      // With UAC off the program starts again without elevation; it must not ask again.
                      Refusal{"StartedAgainWithoutElevation",
                              "/S /ALLUSERS",
                              {"elevate unelevated", "elevate yes"},
                              {Requested, "> elevate unelevated", "exit 1", "exit 1"},
                              NeedsRights +
                                  ", and the installer was started again without them; User Account Control may be "
                                  "turned off. Start it with \"Run as administrator\", or install for the current user "
                                  "with /CURRENTUSER",
                              "Result: exit code 1 (could not start)"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

// An install into a folder that holds the same program installed for the other scope is
// refused before anything is written: the folder keeps one entry and one set of shortcuts, and
// its uninstaller then removes them all.
struct OtherScope {
    const char* what;
    std::string first;
    std::string second;
    // The install folder as the second run spells it, and as the disk does.
    std::string folder;
    std::string onDisk;
    std::string why;
};

void PrintTo(const OtherScope& other, std::ostream* out)
{
    *out << other.what;
}

class InstallOfTheOtherScope : public ScopeScenario, public ::testing::WithParamInterface<OtherScope> {};

TEST_P(InstallOfTheOtherScope, IsRefusedAndTheFirstStaysWhole)
{
    const OtherScope& run = GetParam();
    makeFolder("C:\\Shared");
    makeFolder(settings.temporaryDirectory);
    ASSERT_THAT(runWith(run.first).transcript, ElementsAre("exit 0"));
    ASSERT_THAT(entries(), ::testing::SizeIs(1));
    const Lines registryBefore = registryLines();
    const std::set<std::string> before = allEntries();

    const Session session = runWith(run.second + " /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    EXPECT_THAT(logEvents("C:\\setup.log"), Contains("Error: The folder " + run.folder + " holds Demo Writer " + run.why +
                                                      " . Please choose another directory, or remove Demo Writer "
                                                      "first ."));
    EXPECT_EQ(registryLines(), registryBefore);
    std::set<std::string> after = allEntries();
    after.erase("C:\\setup.log");
    EXPECT_EQ(after, before);

    // The one install left is removed whole by its uninstaller.
    settings.programFile = run.folder + "uninstall.exe";
    EXPECT_THAT(runWith("/S").transcript, Contains("exit 0"));
    EXPECT_THAT(entries(), ElementsAre());
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
    for (const std::string& programs : {UserStartMenu, CommonPrograms})
        EXPECT_FALSE(exists(programs + "\\Demo Writer")) << programs;
    EXPECT_FALSE(exists(run.onDisk));
}

const std::string SharedFolder = "C:\\Shared\\DemoWriter\\";
const std::string ForAllUsersAfterTheUser =
    "installed for the current user already, so it cannot be installed into it for all users";
const std::string ForTheUserAfterAllUsers =
    "installed for all users already, so it cannot be installed into it for the current user";

INSTANTIATE_TEST_SUITE_P(
    Scopes, InstallOfTheOtherScope,
    ::testing::Values(OtherScope{"AllUsersAfterTheCurrentUser", "/S /CURRENTUSER /DIR=C:\\Shared",
                                 "/S /ALLUSERS /DIR=C:\\Shared", SharedFolder, SharedFolder, ForAllUsersAfterTheUser},
                      OtherScope{"CurrentUserAfterAllUsers", "/S /ALLUSERS /DIR=C:\\Shared",
                                 "/S /CURRENTUSER /DIR=C:\\Shared", SharedFolder, SharedFolder, ForTheUserAfterAllUsers},
                      // An elevated run without a switch installs for the current user as it always
                      // has, into the very folder that all users get by default.
                      OtherScope{"AllUsersAfterAnInstallAsEver", "/S", "/S /ALLUSERS", MachinePrograms + "DemoWriter\\",
                                 ProgramFilesOnDisk + "DemoWriter\\", ForAllUsersAfterTheUser},
                      OtherScope{"AsEverAfterAllUsers", "/S /ALLUSERS", "/S", ProgramFilesOnDisk + "DemoWriter\\",
                                 ProgramFilesOnDisk + "DemoWriter\\", ForTheUserAfterAllUsers}),
    [](const ::testing::TestParamInfo<OtherScope>& info) { return std::string(info.param.what); });

// A Programs folder of the Start menu that is missing, or a file in its place, is found before
// the copy: the run names it and why, and writes nothing but its log.
struct MissingPrograms {
    const char* what;
    std::string arguments;
    std::string programs;
    bool aFileInItsPlace;
    std::string message;
};

void PrintTo(const MissingPrograms& missing, std::ostream* out)
{
    *out << missing.what;
}

class StartMenuFolder : public ScopeScenario, public ::testing::WithParamInterface<MissingPrograms> {};

TEST_P(StartMenuFolder, IsCheckedBeforeTheCopy)
{
    const MissingPrograms& run = GetParam();
    makeFolder("C:\\Shared");
    std::filesystem::remove_all(hostPath(run.programs));
    if (run.aFileInItsPlace)
        writeFile(run.programs, "");
    const std::set<std::string> before = allEntries();

    const Session session = runWith(run.arguments + " /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    EXPECT_THAT(logEvents("C:\\setup.log"), Contains("Error: " + run.message));
    std::set<std::string> after = allEntries();
    after.erase("C:\\setup.log");
    EXPECT_EQ(after, before);
    EXPECT_THAT(entries(), ElementsAre());
}

const std::string AllUsersPrograms = "The Programs folder of the Start menu for all users, " + CommonPrograms;
const std::string UsersPrograms = "The Programs folder of your Start menu, " + UserStartMenu;
const std::string NoShortcuts = ", so the shortcuts of Demo Writer cannot be made in it";

INSTANTIATE_TEST_SUITE_P(
    Scopes, StartMenuFolder,
    ::testing::Values(MissingPrograms{"AllUsersMissing", "/S /ALLUSERS", CommonPrograms, false,
                                      AllUsersPrograms + ", does not exist" + NoShortcuts},
                      MissingPrograms{"AllUsersAFile", "/S /ALLUSERS", CommonPrograms, true,
                                      AllUsersPrograms + ", is not a folder" + NoShortcuts},
                      MissingPrograms{"CurrentUserMissing", "/S /CURRENTUSER /DIR=C:\\Shared", UserStartMenu, false,
                                      UsersPrograms + ", does not exist" + NoShortcuts}),
    [](const ::testing::TestParamInfo<MissingPrograms>& info) { return std::string(info.param.what); });

TEST_F(ScopeScenario, RefusesOurOwnSwitchWithoutAllUsers)
{
    for (const char* arguments : {"/S /RELAUNCHED", "/S /CURRENTUSER /RELAUNCHED", "/S /ALLUSERS /CURRENTUSER"}) {
        SCOPED_TRACE(arguments);

        const Session session = runWith(arguments);

        EXPECT_THAT(session.transcript, ElementsAre("exit 1"));
        EXPECT_THAT(entries(), ElementsAre());
    }
}

}  // namespace
}  // namespace scenario

namespace scenario {
namespace {

// An uninstall of an install made elevated with `installArguments`, run with `arguments` by an
// elevated process or a standard user, answering `script`; what it shows and what stays.
struct Removal {
    const char* what;
    std::string installArguments;
    Where where;
    bool standardUser;
    std::string arguments;
    Lines script;
    Lines transcript;
    std::string result;
    bool removed;
};

void PrintTo(const Removal& removal, std::ostream* out)
{
    *out << removal.what;
}

class UninstallEachScope : public ScopeScenario, public ::testing::WithParamInterface<Removal> {};

TEST_P(UninstallEachScope, RemovesWhatItsScopeInstalledOrNothing)
{
    const Removal& run = GetParam();
    makeFolder(settings.temporaryDirectory);
    ASSERT_THAT(runWith(run.installArguments).transcript, ElementsAre("exit 0"));
    settings.standardUser = run.standardUser;
    settings.programFile = run.where.folder + "DemoWriter\\uninstall.exe";

    const Session session = runWith(run.arguments, run.script);

    EXPECT_THAT(session.transcript, ElementsAreArray(run.transcript));
    EXPECT_THAT(logEvents("C:\\uninstall.log"), Contains(run.result));
    if (!run.removed) {
        expectInstalledIn(run.where.folder, run.where.onDisk, run.where.programs, run.where.hive);
        return;
    }
    // Only what the machine was set up with stays.
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
    for (const std::string& installed : {UserPrograms, ProgramFilesOnDisk})
        EXPECT_FALSE(exists(installed + "DemoWriter")) << installed;
    for (const std::string& programs : {UserStartMenu, CommonPrograms}) {
        EXPECT_TRUE(exists(programs)) << programs;
        EXPECT_FALSE(exists(programs + "\\Demo Writer")) << programs;
    }
}

const std::string Silently = "/S /LOG=C:\\uninstall.log";
const std::string WithBoxes = "/LOG=C:\\uninstall.log";
const std::string Removed = "Result: exit code 0 (removed)";
const std::string RemovalNeedsRights = "Removing an installation for all users needs administrator rights";

std::string requested(const std::string& arguments)
{
    return "elevation requested: /RELAUNCHED " + arguments;
}

// The process whose end removes the uninstaller prints that removal, then its folder's.
Lines removedItself(const std::string& folder)
{
    return {"exit 0", "removed after exit " + folder + "DemoWriter\\uninstall.exe",
            "removed after exit " + folder + "DemoWriter\\"};
}

const Lines ConfirmedAndRemoved{confirm("Are you sure you wish to remove Demo Writer and all of its components ?"),
                                "> yes", info("Demo Writer has been successfully removed ! "), "> ok"};

INSTANTIATE_TEST_SUITE_P(
    Scopes, UninstallEachScope,
    ::testing::Values(
        Removal{"AllUsersElevated",
                "/S /ALLUSERS",
                ForAllUsers,
                false,
                Silently,
                {},
                removedItself(MachinePrograms),
                Removed,
                true},
        // The elevated run removes the uninstaller and its folder while the first one waits.
        Removal{"AllUsersByAStandardUserWhoElevates",
                "/S /ALLUSERS",
                ForAllUsers,
                true,
                Silently,
                {"elevate yes"},
                Lines{requested(Silently), "> elevate yes"} + removedItself(MachinePrograms) + Lines{"exit 0"},
                Removed,
                true},
        // Clicked in the list of installed programs: a prompt, then the uninstaller's own boxes.
        Removal{"AllUsersThroughTheBoxesOfAStandardUser",
                "/S /ALLUSERS",
                ForAllUsers,
                true,
                WithBoxes,
                {"elevate yes", "yes", "ok"},
                Lines{requested(WithBoxes), "> elevate yes"} + ConfirmedAndRemoved + removedItself(MachinePrograms) +
                    Lines{"exit 0"},
                Removed,
                true},
        Removal{"AllUsersPromptRefused",
                "/S /ALLUSERS",
                ForAllUsers,
                true,
                Silently,
                {"elevate no"},
                {requested(Silently), "> elevate no", "exit 2"},
                "Result: exit code 2 (cancelled)",
                false},
        Removal{"AllUsersPromptRefusedThroughTheBoxes",
                "/S /ALLUSERS",
                ForAllUsers,
                true,
                WithBoxes,
                {"elevate no", "ok"},
                {requested(WithBoxes), "> elevate no",
                 error(RemovalNeedsRights + ", which were not given; nothing was removed."), "> ok", "exit 2"},
                "Result: exit code 2 (cancelled)",
                false},
        // With UAC off the uninstaller starts again without elevation; it must not ask again.
        Removal{"AllUsersStartedAgainWithoutElevation",
                "/S /ALLUSERS",
                ForAllUsers,
                true,
                Silently,
                {"elevate unelevated", "elevate yes"},
                {requested(Silently), "> elevate unelevated", "exit 4", "exit 4"},
                "Result: exit code 4 (something could not be removed)",
                false},
        Removal{"CurrentUserByAStandardUser",
                "/S /CURRENTUSER",
                ForTheUser,
                true,
                Silently,
                {},
                removedItself(UserPrograms),
                Removed,
                true},
        Removal{"CurrentUserElevated",
                "/S /CURRENTUSER",
                ForTheUser,
                false,
                Silently,
                {},
                removedItself(UserPrograms),
                Removed,
                true},
        // An install made before there were scopes: its entry is the user's.
        Removal{"AsEverElevated", "/S", AsEver, false, Silently, {}, removedItself(ProgramFilesOnDisk), Removed, true}),
    [](const ::testing::TestParamInfo<Removal>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace scenario
