/*
 * Checks how parseCommandLine turns the switches into settings. Three tables, each run through one
 * test body, hold lines that are accepted, lines that are refused and lines as deployment tools
 * send them; single tests cover the flags that the tables leave out and the line without switches.
 * A refusal comes back as text in the problem field beside the other settings, so every accepted
 * line must leave that field empty.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace setup {
namespace {

// Stands for a setting that was not given, which is not the same as an empty one: /LOG alone gives
// an empty string as the log file, a line without /LOG gives none.
const std::optional<std::string> none;

struct Accepted {
    const char* text;
    Display display;
    bool help;
    std::optional<std::string> directory;
    std::optional<std::string> logFile;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay beside the type.
// Without it a failing case would be reported as the raw bytes of the struct.
void PrintTo(const Accepted& accepted, std::ostream* out)
{
    *out << "'" << accepted.text << "'";
}

class AcceptedCommandLine : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedCommandLine, GivesTheSwitchesSettings)
{
    const Accepted& expected = GetParam();
    const CommandLine line = parseCommandLine(expected.text);
    EXPECT_EQ(line.problem, none);
    // Holds for the help switches too: they are switches like the others and leave the display at
    // Wizard.
    EXPECT_TRUE(line.anySwitch);
    EXPECT_EQ(line.display, expected.display);
    EXPECT_EQ(line.help, expected.help);
    EXPECT_EQ(line.directory, expected.directory);
    EXPECT_EQ(line.logFile, expected.logFile);
}

// Letter case does not matter, and a switch may start with / or -. Only the silent switches move
// the display away from Wizard: /SILENT to ProgressOnly, /VERYSILENT and /S to Nothing. In the
// last case /d= takes all that follows, so the /S behind it belongs to the directory E:\x /S and
// the display stays at Wizard. Blanks at the very end of such a directory are dropped, while its
// quotes stay.
INSTANTIATE_TEST_SUITE_P(
    Switches, AcceptedCommandLine,
    ::testing::Values(
        Accepted{"/SILENT", Display::ProgressOnly, false, none, none},
        Accepted{"/VERYSILENT", Display::Nothing, false, none, none},
        Accepted{"/S", Display::Nothing, false, none, none},
        Accepted{"-verysilent", Display::Nothing, false, none, none},
        Accepted{"/Silent", Display::ProgressOnly, false, none, none},
        Accepted{"/LOG", Display::Wizard, false, none, std::string()},
        Accepted{"/log=\"C:\\My Logs\\setup.txt\"", Display::Wizard, false, none,
                 std::string("C:\\My Logs\\setup.txt")},
        Accepted{"/LOG=setup.log", Display::Wizard, false, none, std::string("setup.log")},
        Accepted{"/?", Display::Wizard, true, none, none}, Accepted{"-HELP", Display::Wizard, true, none, none},
        // Quotes around a value, or around the whole word, and a trailing backslash kept.
        Accepted{"/DIR=\"C:\\Program Files\\My Apps\\\" /S", Display::Nothing, false,
                 std::string("C:\\Program Files\\My Apps\\"), none},
        Accepted{"\"/DIR=D:\\Two  Spaces\"", Display::Wizard, false, std::string("D:\\Two  Spaces"), none},
        Accepted{"/DIR=C:\\Apps", Display::Wizard, false, std::string("C:\\Apps"), none},
        Accepted{"  /VERYSILENT\t/LOG   /DIR=c:\\  ", Display::Nothing, false, std::string("c:\\"), std::string()},
        // The older convention: the rest of the line as it stands, spaces and quotes included.
        Accepted{"/S /D=C:\\Program Files\\My App", Display::Nothing, false, std::string("C:\\Program Files\\My App"),
                 none},
        Accepted{"/S /D=C:\\odd \"name\"  ", Display::Nothing, false, std::string("C:\\odd \"name\""), none},
        Accepted{"/LOG /d=E:\\x /S", Display::Wizard, false, std::string("E:\\x /S"), std::string()}));

struct Refused {
    const char* text;
    // The whole message is compared. A switch given twice is named in the letters of its second
    // use: /NORESTART followed by /norestart is reported as /norestart.
    const char* problem;
    // Silent switches are honoured even on a refused line, so that the refusal shows no box.
    Display display;
};

void PrintTo(const Refused& refused, std::ostream* out)
{
    *out << "'" << refused.text << "'";
}

class RefusedCommandLine : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLine, NamesTheProblem)
{
    const Refused& expected = GetParam();
    const CommandLine line = parseCommandLine(expected.text);
    // Even C:\Apps, which starts with neither / nor -, sets anySwitch, so the flag does not mean
    // that a known switch was found.
    EXPECT_TRUE(line.anySwitch);
    EXPECT_EQ(line.problem, std::optional<std::string>(expected.problem));
    EXPECT_EQ(line.display, expected.display);
}

// Reading goes on after the first problem: in /REBOOT /SILENT the unknown switch is reported, yet
// the /SILENT behind it still sets the display. A silent switch that is itself malformed does not
// count, so /SILENT=yes stays at Wizard. Two names for one setting clash just as one name given
// twice does, as /S after /VERYSILENT or /D after /DIR. C:Apps and \Apps are refused because
// Windows resolves them against the current directory of a drive or the current drive. /DIRECTORY
// shows that a longer word is not taken for /DIR.
INSTANTIATE_TEST_SUITE_P(
    Problems, RefusedCommandLine,
    ::testing::Values(
        Refused{"/QUIET", "Unknown switch /QUIET", Display::Wizard},
        Refused{"/VERYSILENT /REBOOT", "Unknown switch /REBOOT", Display::Nothing},
        Refused{"/REBOOT /SILENT", "Unknown switch /REBOOT", Display::ProgressOnly},
        Refused{"/SP", "Unknown switch /SP", Display::Wizard},
        Refused{"/VERYSILENT /NORESTART /norestart", "The switch /norestart is given twice", Display::Nothing},
        Refused{"/SILENT /SUPPRESSMSGBOXES /SUPPRESSMSGBOXES", "The switch /SUPPRESSMSGBOXES is given twice",
                Display::ProgressOnly},
        Refused{"/SP- /SP-", "The switch /SP- is given twice", Display::Wizard},
        Refused{"/NOCANCEL=yes", "/NOCANCEL takes no value", Display::Wizard},
        Refused{"/DIRECTORY=C:\\x", "Unknown switch /DIRECTORY", Display::Wizard},
        Refused{"C:\\Apps", "Unknown argument 'C:\\Apps': switches start with / or -", Display::Wizard},
        Refused{"/", "Unknown argument '/': switches start with / or -", Display::Wizard},
        Refused{"/S /S", "The switch /S is given twice", Display::Nothing},
        Refused{"/silent /SILENT", "The switch /SILENT is given twice", Display::ProgressOnly},
        Refused{"/VERYSILENT /S", "The switch /S repeats /VERYSILENT", Display::Nothing},
        Refused{"/SILENT /VERYSILENT", "The switch /VERYSILENT repeats /SILENT", Display::Nothing},
        Refused{"/DIR=C:\\a /D=C:\\b", "The switch /D repeats /DIR", Display::Wizard},
        Refused{"/LOG /LOG=x.txt", "The switch /LOG is given twice", Display::Wizard},
        Refused{"/DIR=", "/DIR= needs a directory", Display::Wizard},
        Refused{"/DIR=\"\"", "/DIR= needs a directory", Display::Wizard},
        Refused{"/DIR", "/DIR needs a value: /DIR=...", Display::Wizard},
        Refused{"/DIR=Apps", "/DIR= needs an absolute path such as C:\\Apps, not 'Apps'", Display::Wizard},
        Refused{"/DIR=C:Apps", "/DIR= needs an absolute path such as C:\\Apps, not 'C:Apps'", Display::Wizard},
        Refused{"/DIR=\\Apps", "/DIR= needs an absolute path such as C:\\Apps, not '\\Apps'", Display::Wizard},
        Refused{"/S /D=", "/DIR= needs a directory", Display::Nothing},
        Refused{"/SILENT=yes", "/SILENT takes no value", Display::Wizard},
        Refused{"/LOG=", "/LOG= needs a file name", Display::Wizard},
        Refused{"/UNINSTALL /S /uninstall", "The switch /uninstall is given twice", Display::Nothing},
        Refused{"/UNINSTALL=yes", "/UNINSTALL takes no value", Display::Wizard}));

TEST(CommandLine, UninstallIsAskedForInAnyCaseBesideTheOtherSwitches)
{
    // A line without the switch is tried first: a parser that set the flag for every line would
    // pass the loop below.
    EXPECT_FALSE(parseCommandLine("/S /LOG").uninstall);
    for (const char* text : {"/UNINSTALL", "-uninstall /S /LOG=u.txt", "/VERYSILENT /Uninstall"}) {
        // The cases share the same checks, so the trace is what tells in a failure which line was
        // being parsed.
        SCOPED_TRACE(text);
        const CommandLine line = parseCommandLine(text);
        EXPECT_TRUE(line.uninstall);
        EXPECT_EQ(line.problem, none);
    }
}

TEST(CommandLine, ClosingApplicationsIsAskedForOnlyByItsSwitch)
{
    // Neither a silent run nor an uninstall may bring this setting with it; it has to be asked for
    // by name.
    EXPECT_FALSE(parseCommandLine("/S /LOG /UNINSTALL").closeApplications);
    for (const char* text : {"/CLOSEAPPLICATIONS", "-closeapplications /S", "/VERYSILENT /CloseApplications /UNINSTALL"}) {
        SCOPED_TRACE(text);
        const CommandLine line = parseCommandLine(text);
        EXPECT_TRUE(line.closeApplications);
        EXPECT_EQ(line.problem, none);
    }
    // An empty optional never equals a string, so this also fails when no problem is reported.
    EXPECT_EQ(parseCommandLine("/CLOSEAPPLICATIONS /closeapplications").problem,
              "The switch /closeapplications is given twice");
}

// What deployment tools send by default, for each kind of installer whose switches ours share:
// the silent ones with message boxes suppressed and no restart, a log and a directory in quotes.
struct ToolLine {
    const char* text;
    Display display;
    // Separate from the display: /S shows nothing, yet leaves this and noRestart false.
    bool suppressBoxes;
    bool noRestart;
    std::optional<std::string> directory;
    std::optional<std::string> logFile;
};

void PrintTo(const ToolLine& tool, std::ostream* out)
{
    *out << "'" << tool.text << "'";
}

class DeploymentToolLine : public ::testing::TestWithParam<ToolLine> {};

TEST_P(DeploymentToolLine, IsAcceptedAsSent)
{
    const ToolLine& expected = GetParam();
    const CommandLine line = parseCommandLine(expected.text);
    EXPECT_EQ(line.problem, none);
    EXPECT_EQ(line.display, expected.display);
    EXPECT_EQ(line.suppressBoxes, expected.suppressBoxes);
    EXPECT_EQ(line.noRestart, expected.noRestart);
    EXPECT_EQ(line.directory, expected.directory);
    EXPECT_EQ(line.logFile, expected.logFile);
    // No line in the table carries /NOCANCEL, so a silent run with suppressed boxes must not turn
    // it on.
    EXPECT_FALSE(line.noCancel);
}

// The long line is two literals that the compiler joins into one, with the blank before /DIR at
// the end of the first. Its quoted paths keep their inner spaces and lose their quotes. The last
// line needs no quotes, since /D= reads to the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Defaults, DeploymentToolLine,
    ::testing::Values(
        ToolLine{"/SP- /VERYSILENT /SUPPRESSMSGBOXES /NORESTART", Display::Nothing, true, true, none, none},
        ToolLine{"/SP- /SILENT /SUPPRESSMSGBOXES /NORESTART", Display::ProgressOnly, true, true, none, none},
        ToolLine{"/SP- /VERYSILENT /SUPPRESSMSGBOXES /NORESTART /LOG=\"C:\\Users\\a b\\AppData\\Local\\Temp\\x.log\" "
                 "/DIR=\"C:\\Program Files\\App\"",
                 Display::Nothing, true, true, std::string("C:\\Program Files\\App"),
                 std::string("C:\\Users\\a b\\AppData\\Local\\Temp\\x.log")},
        ToolLine{"/sp- /verysilent /suppressmsgboxes /norestart /LOG", Display::Nothing, true, true, none,
                 std::string()},
        ToolLine{"/S", Display::Nothing, false, false, none, none},
        ToolLine{"/S /D=C:\\Program Files\\App", Display::Nothing, false, false,
                 std::string("C:\\Program Files\\App"), none}));

TEST(CommandLine, NoCancelAndDowngradeAreAskedForOnlyByTheirSwitches)
{
    // The line is silent on purpose: silence and suppressed boxes must imply neither of the two
    // settings.
    const CommandLine plain = parseCommandLine("/SILENT /SUPPRESSMSGBOXES");
    EXPECT_FALSE(plain.noCancel);
    EXPECT_FALSE(plain.allowDowngrade);
    const CommandLine line = parseCommandLine("/SILENT -nocancel /AllowDowngrade");
    EXPECT_EQ(line.problem, none);
    EXPECT_TRUE(line.noCancel);
    EXPECT_TRUE(line.allowDowngrade);
}

TEST(CommandLine, WithoutSwitchesIsThePlainWizard)
{
    // Blanks and tabs alone count as no switch. The quotes in the message make such a text visible
    // when a case fails.
    for (const char* text : {"", "   ", "\t"}) {
        const CommandLine line = parseCommandLine(text);
        EXPECT_FALSE(line.anySwitch) << "'" << text << "'";
        EXPECT_EQ(line.display, Display::Wizard);
        EXPECT_EQ(line.problem, none);
    }
}

}  // namespace
}  // namespace setup
