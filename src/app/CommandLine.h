#pragma once

#include <optional>
#include <string>

namespace setup {

// How much of the program the user sees.
enum class Display { Wizard, ProgressOnly, Nothing };

// What the switches on setup.exe's command line ask for. No switch at all is the plain wizard.
struct CommandLine {
    bool anySwitch = false;
    Display display = Display::Wizard;
    bool help = false;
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

// The help text: one line per switch.
extern const char* const CommandLineHelp;

}  // namespace setup
