/*
 * Turns setup-sim's command line into a SimOptions value, or throws UsageError at the first thing
 * that does not fit. A table, optionRules, pairs each option name with a small function that
 * writes into the options; parseOptions walks the arguments, looks each option up there and lets
 * its rule apply the value. The helpers above the table check and convert one value each. Rules
 * that concern several options together are checked only after the last argument, so options may
 * come in any order.
 */
#include "SimOptions.h"

#include "install/ProgramsFolderKey.h"
#include "platform/AsciiCase.h"
#include "platform/sim/CodePage.h"
#include <cctype>
#include <cstdio>

namespace setupsim {

// This text is written by hand, apart from optionRules: an option added to or changed in the table
// has to be changed here too. main prints it after the message of a UsageError.
const char* const Usage =
    "usage: setup-sim [options] SCRIPT\n"
    "       setup-sim [options] --args 'COMMAND LINE' [SCRIPT]\n"
    "  --args TEXT            the program's command line after its name, e.g. '/VERYSILENT /LOG';\n"
    "                         with it the script may be left out\n"
    "  --drive L=HOSTDIR      map drive letter L to a host folder (repeatable; at least one)\n"
    "  --cwd PATH             current directory at start (default C:\\)\n"
    "  --free L=BYTES|fail    free space that drive L reports, or a failing query\n"
    "  --write-limit L=BYTES  bytes that may still be written to drive L before it is full\n"
    "  --programs PATH        the registry's Programs folder (a string value)\n"
    "  --programs-type dword  the registry's Programs value is not a string\n"
    "  --registry HOSTFILE    the user's registry hive: read at start if it exists, written at the end;\n"
    "                         --programs and --programs-type apply on top of it\n"
    "  --program PATH         the Windows path of the installer's own file (default: none), read\n"
    "                         at start-up for a package it carries: a single-file setup\n"
    "  --temp PATH            the user's folder for temporary files (default C:\\TEMP\\)\n"
    "  --codepage N           the system's 8-bit code page, in which a package without the UTF-8\n"
    "                         marker is read: 874, 932, 936, 949, 950, 1250 to 1254, 1256 or 1257\n"
    "                         (default 1252)\n"
    "  --time 'YYYY-MM-DD HH:MM:SS'  what the local clock shows, always (default 2024-05-17 09:30:00)\n"
    "  --standard-user        run unelevated: the system's folders, other users' folders and\n"
    "                         HKEY_LOCAL_MACHINE cannot be changed (default: elevated)\n"
    "  --local-appdata PATH   the user's %LOCALAPPDATA% (default C:\\Users\\u\\AppData\\Local)\n"
    "  --common-programs PATH the all-users Programs folder\n"
    "                         (default C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs)\n"
    "  --windows 64|wow64|32  the installer on 64-bit Windows as a 64-bit program (default), as a\n"
    "                         32-bit one (its own program files folder C:\\Program Files (x86), its\n"
    "                         keys under HKLM\\Software in Software\\WOW6432Node), or on 32-bit Windows\n"
    "SCRIPT: one action a line: click FORM.CONTROL, yes, no, ok, dir PATH, drive L,\n"
    "  close FORM, dump FORM[.CONTROL], elevate yes|no|unelevated (the answer to an elevation\n"
    "  prompt), lock PATH APPNAME (another program holds the file PATH; at the script's start,\n"
    "  before the program runs), unlock PATH, or after BYTES ACTION (taken while the copy runs,\n"
    "  once BYTES bytes of the data file are copied)\n";

namespace {

// Matches the whole text exactly, so "Wow64" or an empty value is refused as well.
platform::sim::SimWindows windowsSetting(const std::string& option, const std::string& value)
{
    if (value == "64")
        return platform::sim::SimWindows::Native64;
    if (value == "wow64")
        return platform::sim::SimWindows::Wow64;
    if (value == "32")
        return platform::sim::SimWindows::Windows32;
    throw UsageError(option + " takes 64, wow64 or 32");
}

// "L=VALUE" with a drive letter L.
std::pair<char, std::string> driveAssignment(const std::string& option, const std::string& text)
{
    // The minimum of three characters rules out an empty value such as "C=". The cast is needed
    // because isalpha is undefined for negative char values.
    if (text.size() < 3 || text[1] != '=' || !std::isalpha(static_cast<unsigned char>(text[0])))
        throw UsageError(option + " takes L=VALUE, not '" + text + "'");
    // The letter is raised to upper case so that "c=/tmp/a" and a later "C=500" reach the same
    // drive entry, 'C'.
    return {platform::upperAscii(text[0]), text.substr(2)};
}

std::uint64_t byteCount(const std::string& option, const std::string& text)
{
    // Checking for digits first keeps out signs and blanks, which stoull would accept. The largest
    // text of 19 digits, 9999999999999999999, is below the 64-bit limit of 18446744073709551615,
    // so stoull cannot overflow; a text of 20 digits is refused even where its value would fit.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19)
        throw UsageError(option + " takes a number of bytes, not '" + text + "'");
    return std::stoull(text);
}

// Gives --programs and --programs-type one shared registry entry, the first, and creates it when
// the registry is empty. Both write its data, so the later of the two on the command line wins.
// The reference points into the container and is meant to be used at once, before anything else is
// added.
platform::sim::SimRegistryValue& programsValue(platform::sim::SimSettings& settings)
{
    if (settings.registry.empty())
        settings.registry.push_back(
            {install::ExplorerKey, install::ShellFoldersKey, install::ProgramsValue, std::string()});
    return settings.registry.front();
}

platform::LocalTime clockSetting(const std::string& option, const std::string& text)
{
    platform::LocalTime time{};
    char end = '\0';
    // The last %c catches trailing text: "2024-05-17 09:30:00" converts six items, the same with a
    // "Z" behind it seven, and a text that breaks off earlier fewer than six. The widths are upper
    // limits, so "2024-5-7 9:30:00" is read too.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &time.year, &time.month, &time.day, &time.hour,
                    &time.minute, &time.second, &end) != 6)
        throw UsageError(option + " takes 'YYYY-MM-DD HH:MM:SS', not '" + text + "'");
    return time;
}

unsigned codePageSetting(const std::string& option, const std::string& text)
{
    const auto number = platform::sim::CodePage::fromText(text);
    if (!number)
        throw UsageError(option + " takes a code page that Windows runs as its system's (" +
                         platform::sim::CodePage::KnownNumbers + "), not '" + text + "'");
    return *number;
}

// One option: its name, whether a value follows it, and what it sets.
struct OptionRule {
    const char* name;
    bool takesValue;
    // Gets the option's name for use in error messages, and an empty value when takesValue is
    // false. Being a plain function pointer, it accepts only lambdas without captures.
    void (*apply)(SimOptions& options, const std::string& option, const std::string& value);
};

const std::vector<OptionRule> optionRules{
    {"--standard-user", false,
     [](SimOptions& options, const std::string&, const std::string&) { options.settings.standardUser = true; }},
    {"--drive", true,
     [](SimOptions& options, const std::string& option, const std::string& value) {
         const auto [letter, folder] = driveAssignment(option, value);
         // Indexing creates the drive's entry on first use, so --free or --write-limit may come
         // before the --drive for the same letter.
         options.settings.drives[letter].hostFolder = folder;
     }},
    {"--cwd", true,
     [](SimOptions& options, const std::string&, const std::string& value) {
         options.settings.currentDirectory = value;
     }},
    {"--free", true,
     [](SimOptions& options, const std::string& option, const std::string& value) {
         const auto [letter, amount] = driveAssignment(option, value);
         // The word has to be tested before byteCount, which would reject it as not a number.
         if (amount == "fail")
             options.settings.drives[letter].freeSpaceQueryFails = true;
         else
             options.settings.drives[letter].freeSpace = byteCount(option, amount);
     }},
    {"--write-limit", true,
     [](SimOptions& options, const std::string& option, const std::string& value) {
         const auto [letter, amount] = driveAssignment(option, value);
         options.settings.drives[letter].writeLimit = byteCount(option, amount);
     }},
    {"--programs", true,
     [](SimOptions& options, const std::string&, const std::string& value) {
         programsValue(options.settings).data = value;
     }},
    {"--program", true,
     [](SimOptions& options, const std::string&, const std::string& value) { options.settings.programFile = value; }},
    {"--programs-type", true,
     [](SimOptions& options, const std::string&, const std::string& value) {
         if (value != "dword")
             throw UsageError("--programs-type takes dword");
         // Storing a 32-bit number instead of a string is what makes the value's type differ; the
         // number itself is just zero.
         programsValue(options.settings).data = std::uint32_t{0};
     }},
    {"--args", true,
     [](SimOptions& options, const std::string&, const std::string& value) { options.arguments = value; }},
    {"--registry", true,
     [](SimOptions& options, const std::string&, const std::string& value) { options.registryFile = value; }},
    {"--temp", true,
     [](SimOptions& options, const std::string&, const std::string& value) {
         options.settings.temporaryDirectory = value;
     }},
    {"--codepage", true,
     [](SimOptions& options, const std::string& option, const std::string& value) {
         options.settings.codePage = codePageSetting(option, value);
     }},
    {"--local-appdata", true,
     [](SimOptions& options, const std::string&, const std::string& value) {
         options.settings.localAppData = value;
     }},
    {"--common-programs", true,
     [](SimOptions& options, const std::string&, const std::string& value) {
         options.settings.commonPrograms = value;
     }},
    {"--windows", true,
     [](SimOptions& options, const std::string& option, const std::string& value) {
         options.settings.windows = windowsSetting(option, value);
     }},
    {"--time", true,
     [](SimOptions& options, const std::string& option, const std::string& value) {
         options.settings.clock = clockSetting(option, value);
     }},
};

// Names must match in full: there are no abbreviations, and "--cwd=PATH" counts as unknown because
// the value is a separate argument.
const OptionRule& ruleFor(const std::string& option)
{
    for (const OptionRule& rule : optionRules)
        if (option == rule.name)
            return rule;
    throw UsageError("unknown option " + option);
}

}  // namespace

// Built from the same table that parseOptions searches, so the two cannot disagree; the names come
// in table order.
std::vector<std::string> optionNames()
{
    std::vector<std::string> names;
    for (const OptionRule& rule : optionRules)
        names.emplace_back(rule.name);
    return names;
}

SimOptions parseOptions(const std::vector<std::string>& arguments)
{
    SimOptions options;
    // Set before the loop so that --cwd can replace it.
    options.settings.currentDirectory = "C:\\";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Searching backwards from position 0 tests only the start of the text. Whatever does not
        // begin with "--" is the script's path.
        if (option.rfind("--", 0) != 0) {
            if (!options.scriptPath.empty())
                throw UsageError("only one script, please: '" + option + "'");
            options.scriptPath = option;
            continue;
        }
        const OptionRule& rule = ruleFor(option);
        if (rule.takesValue && i + 1 >= arguments.size())
            throw UsageError(option + " needs a value");
        // Advancing i here consumes the value, so the loop does not see it as an option or script,
        // even if it begins with "--". The reference named option is already bound and still
        // refers to the name.
        rule.apply(options, option, rule.takesValue ? arguments[++i] : std::string());
    }
    // Tests whether --args was given, not whether its text is empty: --args '' also allows a run
    // without a script.
    if (options.scriptPath.empty() && !options.arguments)
        throw UsageError("no script given");
    // Catches a letter that only --free or --write-limit mentioned. Running this before the check
    // for no drives at all lets the message name that letter.
    for (const auto& [letter, drive] : options.settings.drives)
        if (drive.hostFolder.empty())
            throw UsageError(std::string("drive ") + letter + " has settings but no --drive folder");
    if (options.settings.drives.empty())
        throw UsageError("at least one --drive is needed");
    return options;
}

}  // namespace setupsim
