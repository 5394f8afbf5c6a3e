/*
 * Carries out one mkpackage command line. run looks the first word up in the table from
 * subcommands(), parses the remaining words into Arguments against that row's options and calls
 * the row's function, which gathers the values and hands over to the code that does the work.
 * Problems come back as exceptions, and run turns them into messages on console.err and an exit
 * status. commandOptions reads the same table, so its answer matches what the parser is given.
 */
#include "Run.h"

#include "Build.h"
#include "Check.h"
#include "CommandLine.h"
#include "Extract.h"
#include "Help.h"
#include "List.h"
#include "Manifest.h"
#include "PackageFolder.h"
#include "PackageMachine.h"
#include "Refusal.h"
#include "platform/Error.h"

#include <filesystem>
#include <functional>
#include <map>

namespace mkpackage {

namespace {

namespace fs = std::filesystem;

using Command = std::function<int(const Arguments&, const Console&)>;

// One row of the command table: the text for --help, the options the parser is given, and the
// function whose result becomes the exit status.
struct Subcommand {
    const char* help;
    KnownOptions options;
    Command perform;
};

// Names read here must also stand in the build row of subcommands(), in the list that fits how
// they are read: by value or required, by values, or by flag.
int performBuild(const Arguments& arguments, const Console& console)
{
    const auto& folders = arguments.positionals({"SOURCE_DIR", "OUT_DIR"});
    BuildOptions options;
    options.sourceDir = fs::u8path(folders[0]);
    options.outDir = fs::u8path(folders[1]);
    options.name = arguments.required("--name");
    options.folder = arguments.required("--folder");
    options.note = arguments.value("--note").value_or("");
    // Stays optional instead of falling back to an empty string, so that a missing --group remains
    // distinguishable.
    options.group = arguments.value("--group");
    options.shortcuts = arguments.values("--shortcut");
    options.version = arguments.value("--version").value_or("");
    options.publisher = arguments.value("--publisher").value_or("");
    options.url = arguments.value("--url").value_or("");
    if (const auto setup = arguments.value("--setup"))
        options.setupExe = fs::u8path(*setup);
    if (const auto license = arguments.value("--license"))
        options.license = fs::u8path(*license);
    if (const auto welcome = arguments.value("--welcome"))
        options.welcome = fs::u8path(*welcome);
    options.singleFile = arguments.flag("--single-file");
    options.store = arguments.flag("--store");
    options.x64 = arguments.flag("--x64");
    options.includeHidden = arguments.flag("--include-hidden");
    // A failure has to arrive as an exception, since 0 is returned whenever build comes back.
    build(options, console.out);
    return 0;
}

// The code page that an 8-bit package is read in: one that Windows runs as its system's.
unsigned codePage(const Arguments& arguments)
{
    const auto given = arguments.value("--codepage");
    if (!given)
        return PackageFolder::DefaultCodePage;
    const auto number = host::codePageNamed(*given);
    // A UsageError rather than a Refusal, so that a bad code page ends with status 2 and the hint
    // to see --help.
    if (!number)
        throw UsageError(std::string("--codepage takes a code page that Windows runs as its system's (") +
                         host::KnownCodePages + "), not '" + *given + "'");
    return *number;
}

int performCheck(const Arguments& arguments, const Console& console)
{
    // The status comes from check itself, so it can be nonzero without an exception.
    return check(fs::u8path(arguments.positionals({"DIR"})[0]), codePage(arguments), console.out);
}

int performList(const Arguments& arguments, const Console& console)
{
    return list(fs::u8path(arguments.positionals({"DIR"})[0]), codePage(arguments), console.out, console.err);
}

int performExtract(const Arguments& arguments, const Console& console)
{
    const auto& folders = arguments.positionals({"DIR", "TARGET"});
    extract(fs::u8path(folders[0]), fs::u8path(folders[1]), codePage(arguments),
            ExtractConsole{console.out, console.err, console.errIsTerminal});
    return 0;
}

int performManifest(const Arguments& arguments, const Console& console)
{
    ManifestOptions options;
    options.setup = fs::u8path(arguments.positionals({"SETUP.EXE"})[0]);
    options.identifier = arguments.required("--id");
    options.installerUrl = arguments.required("--url");
    options.outDir = fs::u8path(arguments.value("--out").value_or("."));
    writeManifest(options, console.out);
    return 0;
}

const std::map<std::string, Subcommand>& subcommands()
{
    // Built on the first call and kept, so the references and iterators that callers hold stay
    // valid. The three lists in each row are the options with one value, the repeatable options
    // and the switches.
    static const std::map<std::string, Subcommand> table{
        {"build",
         {help::Build,
          {{"--name", "--folder", "--group", "--note", "--setup", "--license", "--welcome", "--version", "--publisher",
            "--url"},
           {"--shortcut"},
           {"--single-file", "--store", "--x64", "--include-hidden"}},
          performBuild}},
        {"check", {help::Check, {{"--codepage"}, {}, {}}, performCheck}},
        {"list", {help::List, {{"--codepage"}, {}, {}}, performList}},
        {"extract", {help::Extract, {{"--codepage"}, {}, {}}, performExtract}},
        {"manifest", {help::Manifest, {{"--id", "--url", "--out"}, {}, {}}, performManifest}},
    };
    return table;
}

}  // namespace

std::map<std::string, std::vector<std::string>> commandOptions()
{
    std::map<std::string, std::vector<std::string>> result;
    for (const auto& [name, subcommand] : subcommands()) {
        auto& options = result[name];
        for (const auto* group : {&subcommand.options.single, &subcommand.options.repeatable, &subcommand.options.switches})
            options.insert(options.end(), group->begin(), group->end());
    }
    return result;
}

namespace {

// `message` comes without a full stop, and an empty `command` makes the hint name the general
// help, 'mkpackage --help'.
int usageError(const Console& console, const std::string& message, const std::string& command)
{
    console.err << "mkpackage: " << message << ".\nRun 'mkpackage " << (command.empty() ? "" : command + " ")
                << "--help' for usage.\n";
    return 2;
}

int refused(const Console& console, const std::vector<std::string>& reasons)
{
    for (const auto& reason : reasons)
        console.err << "mkpackage: " << reason << '\n';
    return 1;
}

}  // namespace

int run(const std::vector<std::string>& words, const Console& console)
{
    if (words.empty())
        return usageError(console, "no command given", "");
    const std::string& name = words.front();
    // Compared before the lookup, so a command given one of these names could never be reached.
    if (name == "--help" || name == "-h" || name == "help") {
        console.out << help::Overview;
        return 0;
    }
    const auto found = subcommands().find(name);
    if (found == subcommands().end())
        return usageError(console, "unknown command '" + name + "'", "");
    const Subcommand& subcommand = found->second;
    try {
        const Arguments arguments(std::vector<std::string>(words.begin() + 1, words.end()), subcommand.options);
        // Help is answered before perform runs, so it does not depend on SOURCE_DIR, OUT_DIR,
        // --name or --folder, which performBuild asks for.
        if (arguments.helpWanted()) {
            console.out << subcommand.help;
            return 0;
        }
        return subcommand.perform(arguments, console);
    } catch (const UsageError& error) {
        return usageError(console, error.what(), name);
    } catch (const Refusal& refusal) {
        return refused(console, refusal.reasons());
    } catch (const platform::Error& error) {
        // This error and the next carry a single message, passed as a list of one and printed like
        // a Refusal's reason. An exception of a type not caught here leaves run.
        return refused(console, {error.what()});
    } catch (const std::filesystem::filesystem_error& error) {
        return refused(console, {error.what()});
    }
}

}  // namespace mkpackage
