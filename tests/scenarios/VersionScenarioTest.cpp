#include "UninstallScenario.h"

#include <algorithm>
#include <optional>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string CommonPrograms = "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs";
const std::string SecondLog = "C:\\second.log";

// The demo package as mkpackage writes it with the product's details: the UTF-8 marker after the
// table, then a property line for each detail given.
Package versioned(const std::optional<std::string>& version, const std::string& publisher = "",
                  const std::string& url = "")
{
    Package package = demoPackage();
    package.lines.push_back("#taviro-utf8");
    if (version)
        package.lines.push_back("#taviro-version " + *version);
    if (!publisher.empty())
        package.lines.push_back("#taviro-publisher " + publisher);
    if (!url.empty())
        package.lines.push_back("#taviro-url " + url);
    return package;
}

class VersionScenario : public UninstallScenario {
protected:
    VersionScenario() { makeFolder(CommonPrograms); }

    // Installs `package` silently with `arguments` and returns the transcript's last line, which
    // gives the exit code.
    std::string installPackage(const Package& package, const std::string& arguments)
    {
        writePackage(package);
        settings.programFile = SetupProgram;
        const Session session = runWith(arguments);
        return session.transcript.empty() ? "nothing" : session.transcript.back();
    }

    // The values of our uninstall entries that name the product, "KEY NAME=DATA" with the key's
    // last part, in either hive.
    Lines entryDetails() const
    {
        Lines details;
        for (const std::string& line : registryLines()) {
            const auto key = line.find("TaviroSetup-");
            if (key == std::string::npos)
                continue;
            const auto name = line.find('\t', key);
            const std::string value = line.substr(name + 1);
            for (const char* wanted :
                 {"DisplayIcon", "DisplayVersion", "VersionMajor", "VersionMinor", "Publisher", "URLInfoAbout"}) {
                if (value.rfind(std::string(wanted) + "\t", 0) == 0)
                    details.push_back(line.substr(key, name - key) + " " + value);
            }
        }
        return details;
    }
};

struct ScopeCase {
    const char* what;
    std::string switches;
    std::string installFolder;
};

std::ostream& operator<<(std::ostream& out, const ScopeCase& scope)
{
    return out << scope.what;
}

class EntryInEachScope : public VersionScenario, public ::testing::WithParamInterface<ScopeCase> {};

// The entry names the version, the publisher and the web page, and the application's icon; an
// upgrade updates the same key, and a detail that the new version no longer gives goes.
TEST_P(EntryInEachScope, NamesTheProductAndFollowsAnUpgradeInPlace)
{
    const ScopeCase& scope = GetParam();
    ASSERT_EQ(installPackage(versioned("1.2.3", "Taviro Tools", "https://example.com/demo"), scope.switches), "exit 0");
    const Lines first = entryDetails();
    ASSERT_EQ(first.size(), 6u) << ::testing::PrintToString(first);
    const std::string key = first.front().substr(0, first.front().find(' '));
    EXPECT_THAT(first, ElementsAre(key + " DisplayIcon\tsz\t" + scope.installFolder + "demo.exe,0",
                                   key + " DisplayVersion\tsz\t1.2.3", key + " Publisher\tsz\tTaviro Tools",
                                   key + " URLInfoAbout\tsz\thttps://example.com/demo",
                                   key + " VersionMajor\tdword\t1", key + " VersionMinor\tdword\t2"));

    ASSERT_EQ(installPackage(versioned("2.0", "Taviro"), scope.switches), "exit 0");
    EXPECT_THAT(entryDetails(),
                ElementsAre(key + " DisplayIcon\tsz\t" + scope.installFolder + "demo.exe,0",
                            key + " DisplayVersion\tsz\t2.0", key + " Publisher\tsz\tTaviro",
                            key + " VersionMajor\tdword\t2", key + " VersionMinor\tdword\t0"));
}

INSTANTIATE_TEST_SUITE_P(Scopes, EntryInEachScope,
                         ::testing::Values(ScopeCase{"CurrentUser", "/S", InstallFolder},
                                           ScopeCase{"AllUsers", "/S /ALLUSERS",
                                                     "C:\\Program Files\\DemoWriter\\"}));

// Without a shortcut there is no application to take the icon from: the uninstaller's is shown.
TEST_F(VersionScenario, WithoutShortcutsTheIconIsTheUninstallers)
{
    Package package = versioned("1.0");
    package.line(4) = "";
    package.line(5) = "";
    ASSERT_EQ(installPackage(package, "/S"), "exit 0");
    EXPECT_THAT(entryDetails(), Contains(HasSubstr("DisplayIcon\tsz\t" + Uninstaller + ",0")));
}

struct Step {
    const char* what;
    std::optional<std::string> installed;
    std::optional<std::string> installing;
    std::string switches;
    int exitCode;
    // The log's line about the versions, or its error; empty for none.
    std::string logLine;
};

std::ostream& operator<<(std::ostream& out, const Step& step)
{
    return out << step.what;
}

class VersionStep : public VersionScenario, public ::testing::WithParamInterface<Step> {};

// A file of the installed version that the user damaged shows whether the run wrote anything:
// a repair or an upgrade puts it back, a refused downgrade leaves everything as it was.
TEST_P(VersionStep, DecidesBeforeAnythingIsWritten)
{
    const Step& step = GetParam();
    const Package installed = versioned(step.installed);
    ASSERT_EQ(installPackage(installed, "/S"), "exit 0");
    writeFile(InstallFolder + "demo.exe", "damaged by the user");
    const Lines entryBefore = registryLines();

    const Package installing = versioned(step.installing);
    EXPECT_EQ(installPackage(installing, "/S /LOG=" + SecondLog + step.switches), "exit " + std::to_string(step.exitCode));

    const Lines events = logEvents(SecondLog);
    const auto versionLines = std::count_if(events.begin(), events.end(), [](const std::string& line) {
        return line.rfind("Installed already: ", 0) == 0 || line.rfind("Error: ", 0) == 0;
    });
    EXPECT_EQ(versionLines, step.logLine.empty() ? 0 : 1);
    if (!step.logLine.empty()) {
        EXPECT_THAT(events, Contains(step.logLine));
    }
    if (step.exitCode == 0) {
        EXPECT_EQ(readFile(InstallFolder + "demo.exe"), installing.bytesOf(1));
        EXPECT_EQ(readFile(InstallFolder + "config.txt"), installing.configText());
    } else {
        EXPECT_EQ(readFile(InstallFolder + "demo.exe"), "damaged by the user");
        EXPECT_EQ(readFile(InstallFolder + "config.txt"), installed.configText());
        EXPECT_EQ(registryLines(), entryBefore);
        EXPECT_THAT(events, Not(Contains(HasSubstr("File written"))));
        EXPECT_EQ(events.back(), "Result: exit code 9 (a newer version is installed)");
    }
}

const std::optional<std::string> NoVersion;

INSTANTIATE_TEST_SUITE_P(
    Table, VersionStep,
    ::testing::Values(
        Step{"SameVersionRepairs", "1.2.0", "1.2", "", 0, "Installed already: Demo Writer 1.2.0; this setup repairs it"},
        Step{"NewerUpgradesComparingNumbersNotText", "1.2", "1.10", "", 0,
             "Installed already: Demo Writer 1.2; this setup upgrades it to 1.10"},
        Step{"OlderIsRefused", "2.0", "1.5", "", 9,
             "Error: Demo Writer 2.0 is already installed; this setup holds the older 1.5."},
        Step{"OlderIsRefusedInTheLastPartToo", "1.0.0.2", "1.0.0.1", "", 9,
             "Error: Demo Writer 1.0.0.2 is already installed; this setup holds the older 1.0.0.1."},
        Step{"OlderWhenAllowed", "2.0", "1.5", " /ALLOWDOWNGRADE", 0,
             "Installed already: Demo Writer 2.0; this setup replaces it with the older 1.5, as /ALLOWDOWNGRADE "
             "allows"},
        Step{"WithoutAVersionOverOneInstallsAsEver", "2.0", NoVersion, "", 0, ""},
        Step{"WithAVersionOverNoneInstallsAsEver", NoVersion, "1.0", "", 0, ""}));

// The wizard says the refusal in its error box, and Start may be pressed again.
TEST_F(VersionScenario, TheWizardShowsTheRefusal)
{
    ASSERT_EQ(installPackage(versioned("2.0"), "/S"), "exit 0");
    writePackage(versioned("1.5"));
    const Session session = run(GoAgreeContinue + Lines{"ok", "click Formx.Button1", "yes"});
    EXPECT_THAT(session.transcript,
                Contains(error("Demo Writer 2.0 is already installed; this setup holds the older 1.5.")));
    EXPECT_THAT(session.transcript, Contains("caption Formx Demo Writer 1.5  Installation"));
}

struct Damage {
    const char* what;
    std::string property;
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const Damage& damage)
{
    return out << damage.what;
}

class DamagedDetail : public VersionScenario, public ::testing::WithParamInterface<Damage> {};

// mkpackage never writes such a value, so a package that carries one was changed on the way.
TEST_P(DamagedDetail, MakesThePackageDamaged)
{
    Package package = versioned(NoVersion);
    package.lines.push_back(GetParam().property);
    EXPECT_EQ(installPackage(package, "/S /LOG=" + SecondLog), "exit 1");
    EXPECT_THAT(logEvents(SecondLog),
                Contains("Error: config.txt of Demo Writer is damaged: line 14 gives the " + GetParam().reason +
                         ". Please obtain the package again."));
    EXPECT_FALSE(exists("C:\\Program files\\DemoWriter"));
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedDetail,
    ::testing::Values(
        Damage{"VersionNotNumbers", "#taviro-version 1.x",
               "version \"1.x\": it holds 'x', where only digits and dots may stand: a version is one to four "
               "numbers of at most 65535, such as 1.2.3"},
        Damage{"VersionOfFiveParts", "#taviro-version 1.2.3.4.5",
               "version \"1.2.3.4.5\": it has more than 4 parts: a version is one to four numbers of at most 65535, "
               "such as 1.2.3"},
        Damage{"VersionPartTooLarge", "#taviro-version 1.65536",
               "version \"1.65536\": a part is larger than 65535: a version is one to four numbers of at most "
               "65535, such as 1.2.3"},
        Damage{"VersionEmptyPart", "#taviro-version 1..2",
               "version \"1..2\": each of its parts must be a number: a version is one to four numbers of at most "
               "65535, such as 1.2.3"},
        Damage{"PublisherWithAControlCharacter", "#taviro-publisher Taviro\tTools",
               "publisher \"Taviro\tTools\": it holds a control character"},
        Damage{"UrlTooLong", "#taviro-url https://" + std::string(1017, 'a'),
               "url \"https://" + std::string(1017, 'a') + "\": it has 1025 characters, more than the 1024 allowed"}));

// What deployment tools send by default install silently, with the log where asked.
TEST_F(VersionScenario, DeploymentToolsDefaultLinesInstall)
{
    mapDrive('D', 50000000);
    makeFolder("D:\\My Apps");
    makeFolder("D:\\Logs here");
    writePackage(demoPackage());
    const Session session = runWith(
        "/SP- /VERYSILENT /SUPPRESSMSGBOXES /NORESTART /LOG=\"D:\\Logs here\\setup.log\" /DIR=\"D:\\My Apps\"");
    EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
    EXPECT_TRUE(exists("D:\\My Apps\\DemoWriter\\demo.exe"));
    const Lines events = logEvents("D:\\Logs here\\setup.log");
    EXPECT_THAT(events, Contains("Restart: none; this setup never restarts Windows (/NORESTART)"));
    EXPECT_EQ(events.back(), "Result: exit code 0 (installed)");

    const Session withProgress = runWith("/SP- /SILENT /SUPPRESSMSGBOXES /NORESTART /DIR=\"D:\\My Apps\"");
    EXPECT_EQ(withProgress.transcript.back(), "exit 0");
    EXPECT_THAT(withProgress.transcript, Contains("show Gaugeform"));
}

// With boxes suppressed, a silent run's Cancel gets the question's default answer, "Yes", which
// the log shows; nobody waits on a box.
TEST_F(VersionScenario, SuppressedBoxesTakeTheirDefaultAnswer)
{
    const Session session = runWith("/SILENT /SUPPRESSMSGBOXES /LOG=" + SecondLog, {"after 1024 click Gaugeform.Cancel"});
    EXPECT_EQ(session.transcript.back(), "exit 5");
    EXPECT_THAT(session.transcript, Not(Contains(HasSubstr("Are you sure"))));
    EXPECT_THAT(logEvents(SecondLog), Contains("Answer: Yes, the default, as /SUPPRESSMSGBOXES asks"));
}

// The wizard's user answers its boxes, so the switch changes nothing there, and the log says so.
TEST_F(VersionScenario, SuppressingBoxesWithoutASilentSwitchKeepsTheWizardsBoxes)
{
    const Session session =
        runWith("/SUPPRESSMSGBOXES /LOG=" + SecondLog, GoAgreeContinue + Lines{"ok", "ok"});
    EXPECT_EQ(session.transcript.back(), "exit 0");
    EXPECT_THAT(session.transcript, Contains(HasSubstr("has been successfully created")));
    EXPECT_THAT(logEvents(SecondLog), Contains(HasSubstr("Message boxes: shown, since the wizard's user answers")));
}

// /NOCANCEL: the progress window's Cancel cannot be reached, and its close request is turned away,
// in a silent run and in the wizard alike.
TEST_F(VersionScenario, NoCancelKeepsTheCopyGoing)
{
    const Session silent = runWith("/SILENT /NOCANCEL", {"after 1024 close Gaugeform"});
    EXPECT_EQ(silent.transcript.back(), "exit 0");
    EXPECT_THAT(silent.transcript, Not(Contains(HasSubstr("Are you sure"))));

    const Session clicked = runWith("/SILENT /NOCANCEL", {"after 1024 click Gaugeform.Cancel"});
    EXPECT_THAT(clicked.transcript, Contains("error: control Gaugeform.Cancel is disabled or hidden"));

    const Session wizard = runWith("/NOCANCEL", GoAgreeContinue + Lines{"after 1024 close Gaugeform", "ok", "ok"});
    EXPECT_EQ(wizard.transcript.back(), "exit 0");
    EXPECT_THAT(wizard.transcript, Not(Contains(HasSubstr("Are you sure"))));
}

}  // namespace
}  // namespace scenario
