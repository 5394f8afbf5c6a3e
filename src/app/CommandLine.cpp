/*
 * Turns the text after the program's name into a CommandLine by looking each word up in one table.
 * A row gives the switch's group, whether it takes a value, and the function that stores the
 * result. parseCommandLine cuts words off with wordAt, checks each against its row and then calls
 * that function; a word that fails a check is noted in line.problem and reading goes on with the
 * next. switchNames lists the same table, so the two cannot drift apart.
 */
#include "app/CommandLine.h"

#include "platform/AsciiCase.h"

#include <cctype>
#include <vector>

namespace setup {

// Written by hand apart from the table below, so a new row there needs its own line here. The
// internal /RELAUNCHED is in the table but not in this text.
const char* const CommandLineHelp =
    "Switches (\"/\" or \"-\", any case):\n"
    "/SILENT  no wizard and no questions, only the progress window\n"
    "/VERYSILENT or /S  nothing shown at all\n"
    "/DIR=\"X:\\path\"  the directory to install under\n"
    "/D=X:\\path  the same, last on the line and unquoted\n"
    "/LOG or /LOG=\"file\"  write a log of the run\n"
    "/ALLUSERS  install for all users (asks for administrator rights)\n"
    "/CURRENTUSER  install for the current user only\n"
    "/UNINSTALL  remove the installation in this program's folder\n"
    "/CLOSEAPPLICATIONS  close the applications that use files the run must change\n"
    "/SUPPRESSMSGBOXES  with /SILENT: each question answered with its default\n"
    "/NOCANCEL  the copy cannot be cancelled\n"
    "/NORESTART, /SP-  accepted; this setup never restarts Windows\n"
    "/ALLOWDOWNGRADE  install over a newer version\n"
    "/? or /HELP  this list\n"
    "\n"
    "Exit codes: 0 installed, 1 could not start, 2 cancelled, 4 error while installing, "
    "5 cancelled while copying, 7 not enough space, 8 files in use, 9 a newer version installed.\n"
    "Uninstalling: 0 removed, 1 no installation found, 2 cancelled, 4 something could not be removed, "
    "8 files in use.";

namespace {

// None refuses any "=", Required refuses its absence, and Optional takes the switch either way.
enum class Value { None, Required, Optional };

struct Switch {
    const char* name;
    // Switches of one group exclude each other: at most one of them per command line.
    const char* group;
    Value value;
    // A plain function pointer, so the lambdas in the table cannot capture. The value is empty
    // when the switch had no "=".
    void (*apply)(CommandLine&, const std::string& value);
};

bool isAbsolute(const std::string& path)
{
    // "C:\" is the shortest path accepted; "C:Apps", "C:/Apps" and "\\server\share" all fail. The
    // cast matters because isalpha is undefined for negative char values.
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' && path[2] == '\\';
}

void setDirectory(CommandLine& line, const std::string& value)
{
    // In both error cases line.directory stays unset, so the bad path is never taken up.
    if (value.empty())
        line.problem = "/DIR= needs a directory";
    else if (!isAbsolute(value))
        line.problem = "/DIR= needs an absolute path such as C:\\Apps, not '" + value + "'";
    else
        line.directory = value;
}

// Names must be in capitals, since findSwitch raises only the typed name. RelaunchedSwitch + 1
// skips the "/" that the constant carries and the table leaves out.
const std::vector<Switch> switches{
    {"SILENT", "display", Value::None,
     [](CommandLine& line, const std::string&) { line.display = Display::ProgressOnly; }},
    {"VERYSILENT", "display", Value::None,
     [](CommandLine& line, const std::string&) { line.display = Display::Nothing; }},
    {"S", "display", Value::None, [](CommandLine& line, const std::string&) { line.display = Display::Nothing; }},
    {"DIR", "directory", Value::Required, setDirectory},
    {"D", "directory", Value::Required, setDirectory},
    {"LOG", "log", Value::Optional, [](CommandLine& line, const std::string& value) { line.logFile = value; }},
    {"ALLUSERS", "scope", Value::None,
     [](CommandLine& line, const std::string&) { line.scope = ScopeSwitch::AllUsers; }},
    {"CURRENTUSER", "scope", Value::None,
     [](CommandLine& line, const std::string&) { line.scope = ScopeSwitch::CurrentUser; }},
    {RelaunchedSwitch + 1, "relaunched", Value::None,
     [](CommandLine& line, const std::string&) { line.relaunched = true; }},
    {"UNINSTALL", "uninstall", Value::None, [](CommandLine& line, const std::string&) { line.uninstall = true; }},
    {"CLOSEAPPLICATIONS", "close", Value::None,
     [](CommandLine& line, const std::string&) { line.closeApplications = true; }},
    {"SUPPRESSMSGBOXES", "boxes", Value::None,
     [](CommandLine& line, const std::string&) { line.suppressBoxes = true; }},
    {"NOCANCEL", "cancel", Value::None, [](CommandLine& line, const std::string&) { line.noCancel = true; }},
    {"NORESTART", "restart", Value::None, [](CommandLine& line, const std::string&) { line.noRestart = true; }},
    // Sent by deployment tools to turn off a question that this setup never asks.
    {"SP-", "sp", Value::None, [](CommandLine&, const std::string&) {}},
    {"ALLOWDOWNGRADE", "downgrade", Value::None,
     [](CommandLine& line, const std::string&) { line.allowDowngrade = true; }},
    {"?", "help", Value::None, [](CommandLine& line, const std::string&) { line.help = true; }},
    {"HELP", "help", Value::None, [](CommandLine& line, const std::string&) { line.help = true; }},
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// One word of the command line: as written, and with its quotes removed.
struct Word {
    std::string written;
    std::string text;
    std::size_t end;
};

Word wordAt(const std::string& line, std::size_t start)
{
    Word word{{}, {}, start};
    bool quoted = false;
    // Blanks end a word only outside quotes: /DIR="C:\My Apps" /S gives the text /DIR=C:\My Apps
    // and stops at the blank before /S. A quote left open runs to the end of the line.
    for (; word.end < line.size() && (quoted || !isBlank(line[word.end])); ++word.end) {
        if (line[word.end] == '"')
            quoted = !quoted;
        else
            word.text += line[word.end];
    }
    word.written = line.substr(start, word.end - start);
    return word;
}

std::string trimmedEnd(std::string text)
{
    while (!text.empty() && isBlank(text.back()))
        text.pop_back();
    return text;
}

const Switch* findSwitch(const std::string& name)
{
    // The pointer returned stays valid because the table is const and never grows. An empty name
    // matches no row.
    for (const Switch& candidate : switches)
        if (platform::upperAscii(name) == candidate.name)
            return &candidate;
    return nullptr;
}

void report(CommandLine& line, const std::string& problem)
{
    // Keeps the earliest problem; later ones are often only consequences of it.
    if (!line.problem)
        line.problem = problem;
}

}  // namespace

std::string relaunchedCommandLine(const std::string& switches)
{
    // With "/D=C:\Apps" the result is "/RELAUNCHED /D=C:\Apps"; added at the end, the switch would
    // be read as part of the directory.
    return switches.empty() ? RelaunchedSwitch : std::string(RelaunchedSwitch) + " " + switches;
}

std::vector<std::string> switchNames()
{
    std::vector<std::string> names;
    for (const Switch& known : switches)
        names.push_back(std::string("/") + known.name);
    return names;
}

CommandLine parseCommandLine(const std::string& text)
{
    CommandLine line;
    line.text = text;
    std::vector<std::pair<const char*, std::string>> seenGroups;
    std::size_t position = 0;
    while (true) {
        while (position < text.size() && isBlank(text[position]))
            ++position;
        if (position >= text.size())
            break;
        Word word = wordAt(text, position);
        position = word.end;
        line.anySwitch = true;

        // A lone "/" or an empty pair of quotes is refused here too, so the name below has at
        // least one character after the prefix to look at.
        if (word.text.size() < 2 || (word.text[0] != '/' && word.text[0] != '-')) {
            report(line, "Unknown argument '" + word.written + "': switches start with / or -");
            continue;
        }
        const std::size_t equals = word.text.find('=');
        // For /DIR=C:\Apps, equals is 4, so three characters from index 1 give "DIR". The shown
        // form keeps the prefix and the user's own case for messages.
        const std::string name = word.text.substr(1, equals == std::string::npos ? std::string::npos : equals - 1);
        const std::string shown = word.text.substr(0, equals);
        const Switch* rule = findSwitch(name);
        if (!rule) {
            report(line, "Unknown switch " + shown);
            continue;
        }
        std::string value;
        if (equals != std::string::npos) {
            value = word.text.substr(equals + 1);
            // Goes back to the raw text, as the word ended at the first blank: /D=C:\My Apps
            // arrives as /D=C:\My, and the value becomes C:\My Apps. Quotes are kept here,
            // trailing blanks are not, and moving position to the end stops the loop.
            if (platform::upperAscii(name) == "D") {
                // The older convention: everything after "=" up to the end of the line.
                const std::size_t raw = text.find('=', word.end - word.written.size());
                value = trimmedEnd(text.substr(raw + 1));
                position = text.size();
            }
        }
        // Both value checks come before the group is recorded, so a switch refused here does not
        // count as given, and a correct one later is still applied.
        if (rule->value == Value::None && equals != std::string::npos) {
            report(line, shown + " takes no value");
            continue;
        }
        if (rule->value == Value::Required && equals == std::string::npos) {
            report(line, shown + " needs a value: " + shown + "=...");
            continue;
        }
        bool repeated = false;
        // Groups are compared as strings, not as pointers, because equal literals need not share
        // an address.
        for (const auto& [group, earlier] : seenGroups) {
            if (std::string(group) == rule->group) {
                report(line, platform::upperAscii(earlier) == platform::upperAscii(shown)
                                 ? "The switch " + shown + " is given twice"
                                 : "The switch " + shown + " repeats " + earlier);
                repeated = true;
            }
        }
        seenGroups.emplace_back(rule->group, shown);
        // Outside the display group the first switch stands: /DIR=C:\A /DIR=D:\B keeps C:\A. In
        // the display group the last one wins, so /SILENT /VERYSILENT shows nothing, though the
        // problem is still reported.
        if (!repeated || std::string(rule->group) == "display")
            rule->apply(line, value);
        // Plain /LOG also stores an empty name, which asks for a default file; only the written
        // "=" tells the two apart.
        if (rule->value == Value::Optional && equals != std::string::npos && value.empty())
            report(line, shown + "= needs a file name");
    }
    return line;
}

}  // namespace setup
