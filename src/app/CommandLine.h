#pragma once

#include <optional>
#include <string>
#include <vector>

namespace setup {

// How much of the program the user sees.
enum class Display { Wizard, ProgressOnly, Nothing };

// Whom the install is for, when a switch says so.
enum class ScopeSwitch { Unchosen, CurrentUser, AllUsers };

// What the switches on setup.exe's command line ask for. No switch at all is the plain wizard.
struct CommandLine {
    // The text it was read from, which a run started again elevated is given too.
    std::string text;
    bool anySwitch = false;
    Display display = Display::Wizard;
    bool help = false;
    // Remove the installation in the program's folder instead of installing.
    bool uninstall = false;
    // An unattended run closes the applications that hold files it must change.
    bool closeApplications = false;
    // A silent run answers each message box with its default button instead of showing it.
    bool suppressBoxes = false;
    // The progress window offers no way to cancel the copy.
    bool noCancel = false;
    // Deployment tools ask that Windows not be restarted; this program never restarts it.
    bool noRestart = false;
    // An install may replace a newer version of the product with this older one.
    bool allowDowngrade = false;
    ScopeSwitch scope = ScopeSwitch::Unchosen;
    // The run was started elevated, for all users, by one without elevation: it must not start
    // itself again. Our own switch, added to the command line passed on.
    bool relaunched = false;
    // The directory to install under, as given; nothing for the install-directory window's own.
    std::optional<std::string> directory;
    // A log is wanted; an empty name means one of our choosing in the temporary folder.
    std::optional<std::string> logFile;
    // Why the command line cannot be followed, naming the switch; the first problem found.
    // The display switches are read all the same, so that a silent run stays silent about it.
    std::optional<std::string> problem;
};

// Reads the text after the program's name, as Windows hands it over. Switches start with "/"
// or "-" and match in any case; a value follows "=" and may be quoted in double quotes, which
// are removed (a backslash is an ordinary character, so "C:\Apps\" keeps its last "\").
// "/D=" takes the rest of the line as it stands, unquoted, and so comes last.
CommandLine parseCommandLine(const std::string& text);

// Every switch that parseCommandLine takes, each as "/NAME".
std::vector<std::string> switchNames();

// The switch that marks the run an unelevated one started elevated for all users.
inline const char* const RelaunchedSwitch = "/RELAUNCHED";

// The command line of this program started again elevated, with `switches` (the text after the
// program's name). Our switch goes first, since /D= takes the rest of the line.
std::string relaunchedCommandLine(const std::string& switches);

// The help text: one line per switch.
extern const char* const CommandLineHelp;

}  // namespace setup
