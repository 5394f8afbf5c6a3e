/*
 * Turns the build options into a checked plan and has that plan written as a folder package or a
 * single setup program. planPackage runs its checks in an order set by what they need from one
 * another, and nearly all of them add their complaints to one Refusals object. Its throwIfAny
 * parts the checking from the filling of the plan, so the later steps can rely on the values.
 * build starts with planPackage, hands the plan to one of two writers and tells the user what the
 * returned WriteReport holds.
 */
#include "Build.h"

#include "ConfigText.h"
#include "HostPaths.h"
#include "HostSha256.h"
#include "PackageRules.h"
#include "PackageWriter.h"
#include "PathLengths.h"
#include "PublisherTextFile.h"
#include "Refusal.h"
#include "SetupProgram.h"
#include "TablePath.h"
#include "Text.h"
#include "config/ConfigList.h"
#include "package/PackageProperties.h"
#include "package/ProductDetails.h"
#include "package/PublisherTexts.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace mkpackage {

namespace fs = std::filesystem;

namespace {


// Collects every reason to refuse, so that one run names all there is to fix.
class Refusals {
public:
    void add(const std::string& reason) { reasons_.push_back(reason); }

    // A value that config.txt cannot carry: no line of UTF-8 text, or more than the installer
    // reads of a line. Returns whether the value passed.
    bool checkLine(const std::string& subject, const std::string& text, const std::string& advice)
    {
        // This check returns as soon as it fails, so one call adds at most one reason for a value.
        if (const auto problem = lineTextProblem(text)) {
            add(subject + " " + quoted(text) + ": " + *problem + ". " + advice);
            return false;
        }
        // The limit counts bytes, not letters: an "é" takes two in UTF-8. A value of exactly
        // MaxLineRead bytes passes.
        if (text.size() > config::ConfigList::MaxLineRead) {
            add(subject + " " + quoted(text.substr(0, 40) + "...") + ": it has " + std::to_string(text.size()) +
                " bytes of UTF-8, and the installer reads only the first " +
                std::to_string(config::ConfigList::MaxLineRead) + " of a line. " + advice);
            return false;
        }
        return true;
    }

    // The rule has already run when this is called: `problem` holds its complaint, or nothing if
    // the text passed. Where a caller also uses checkLine, it goes first, and a failure there
    // skips the rule.
    void checkRule(const std::string& subject, const std::string& text, const std::optional<std::string>& problem,
                   const std::string& advice)
    {
        if (problem)
            add(subject + " " + quoted(text) + ": " + *problem + ". " + advice);
    }

    // Has to follow the last check that adds a reason; whatever is added afterwards would never be
    // thrown.
    void throwIfAny()
    {
        if (!reasons_.empty())
            throw Refusal(reasons_);
    }

private:
    // Kept in the order found, which is the order in which Refusal receives them.
    std::vector<std::string> reasons_;
};

// "DemoWriter" gains a backslash, and a name that already ends in one stays as it is. An empty
// folder becomes a lone backslash, so the checks on --folder never see an empty string.
std::string withTrailingBackslash(std::string folder)
{
    // The empty test must come first, because back() on an empty string is undefined.
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    return folder;
}

// Returns the names of all the files in scan order, refused ones included, because checkShortcuts
// holds its targets against the full list.
std::vector<std::string> checkFiles(const std::vector<SourceFile>& files, const std::string& folder, Refusals& refusals)
{
    const std::string rename = "Rename the file.";
    std::vector<std::string> names;
    for (const auto& file : files) {
        names.push_back(file.name);
        // A name that cannot stand on a line skips the two rules below, but it is already in
        // `names` and so still takes part in the collision check.
        if (!refusals.checkLine("the file", file.name, rename))
            continue;
        refusals.checkRule("the file", file.name, fileNameProblem(file.name), rename);
        // The length is judged together with the install folder, which is why planPackage settles
        // the folder before it calls this.
        refusals.checkRule("the file", file.name, fileLengthProblem(folder, file.name),
                           "Shorten the names of the folders on its way, or its own.");
    }
    // A collision concerns more than one file, so it can be looked for only once the list is
    // complete.
    for (const auto& collision : nameCollisions(names))
        refusals.add(collision + ". Rename one.");
    return names;
}

// Expects targets that have been through storedPath. Too many shortcuts is one more reason, not an
// end to the checking: each target is still examined.
void checkShortcuts(const std::vector<std::string>& shortcuts, const std::vector<std::string>& names,
                    Refusals& refusals)
{
    // The subtraction is unsigned and stays above zero only because of this test: two more than
    // ShortcutLines gives "Leave out 2".
    if (shortcuts.size() > package::ShortcutLines)
        refusals.add(std::to_string(shortcuts.size()) + " shortcuts given; the installer makes at most " +
                     std::to_string(package::ShortcutLines) + ". Leave out " + std::to_string(shortcuts.size() - package::ShortcutLines) +
                     " of them.");
    const std::string advice = "Give the path of a file in SOURCE_DIR, such as \"bin/app.exe\".";
    for (const auto& target : shortcuts)
        if (refusals.checkLine("--shortcut", target, advice))
            refusals.checkRule("--shortcut", target, shortcutProblem(target, names), advice);
    for (const auto& collision : linkNameCollisions(shortcuts))
        refusals.add(collision + ". Leave one of them out.");
}

// The version, the publisher and the web address, when given, by the rules the installer reads
// them with.
void checkDetails(const BuildOptions& options, Refusals& refusals)
{
    // An empty version means that none was given. The version has no checkLine before it;
    // versionProblem alone decides.
    if (!options.version.empty())
        refusals.checkRule("--version", options.version, package::versionProblem(options.version),
                           "Give the version as numbers and dots, such as \"1.2.3\".");
    // The pairs refer to the strings in `options` and copy nothing, so the loop tests the caller's
    // own values.
    const std::pair<const char*, const std::string&> details[] = {{"--publisher", options.publisher},
                                                                  {"--url", options.url}};
    for (const auto& [option, text] : details) {
        const std::string advice = std::string("Give ") + option + " as one line of text.";
        if (!text.empty() && refusals.checkLine(option, text, advice))
            refusals.checkRule(option, text, package::detailProblem(text), advice);
    }
}

// The texts' property lines and bytes, licence first.
void planCarriedTexts(const BuildOptions& options, PackagePlan& plan, Refusals& refusals)
{
    const std::pair<const std::optional<fs::path>&, const char*> texts[] = {
        {options.license, package::LicenseProperty},
        {options.welcome, package::WelcomeProperty},
    };
    for (const auto& [file, property] : texts) {
        if (!file)
            continue;
        // Caught for each text separately, so a licence that is refused does not keep the welcome
        // text from being checked in the same run.
        try {
            std::string text = readPublisherText(*file, std::string("--") + property);
            const auto hash = host::newSha256();
            hash->update(text.data(), text.size());
            // The size is taken here because the next line moves the text away. The two lists grow
            // together, so an index means the same text in both.
            plan.contents.texts.push_back({property, text.size(), hash->finish()});
            plan.carriedTexts.push_back(std::move(text));
        } catch (const Refusal& refusal) {
            for (const auto& reason : refusal.reasons())
                refusals.add(reason);
        }
    }
}

}  // namespace

PackagePlan planPackage(const BuildOptions& options)
{
    Refusals refusals;
    if (isWithin(options.outDir, options.sourceDir))
        refusals.add("OUT_DIR " + quoted(options.outDir.u8string()) +
                     " lies in SOURCE_DIR, so the next build would pack the package into itself. Choose an OUT_DIR "
                     "outside SOURCE_DIR.");

    SourceScan scan = scanSource(options.sourceDir, options.includeHidden);
    for (const auto& reason : scan.refusals)
        refusals.add(reason);
    // With refusals from the scan, an empty list may be only their consequence, so the complaint
    // about an empty SOURCE_DIR is left out.
    if (scan.files.empty() && scan.refusals.empty())
        refusals.add("SOURCE_DIR " + quoted(options.sourceDir.u8string()) +
                     " holds no files; a package needs at least one. Put the files to install into it.");

    if (options.name.empty())
        refusals.add("--name is empty; every window of the installer shows it. Give the program's name.");
    refusals.checkLine("--name", options.name, "Give the name as UTF-8 text.");

    // From here on the folder has its backslash: this form is checked, counted in the path lengths
    // and stored in the plan.
    const std::string folder = withTrailingBackslash(options.folder);
    if (refusals.checkLine("--folder", folder, "Give the folder's name as UTF-8 text."))
        refusals.checkRule("--folder", folder, installFolderProblem(folder),
                           "Give a single folder name, such as \"DemoWriter\".");
    const std::vector<std::string> names = checkFiles(scan.files, folder, refusals);

    // The name stands in only when --group was not given. A group given as an empty string stays
    // empty and goes through the checks as such.
    const std::string group = options.group.value_or(options.name);
    if (refusals.checkLine("--group", group, "Give the group's name as UTF-8 text."))
        refusals.checkRule("--group", group, groupProblem(group), "Give a single folder name for the group.");

    // The result is not needed, since no further rule for the note depends on it.
    refusals.checkLine("--note", options.note, "Write the note as UTF-8 text.");
    std::vector<std::string> shortcuts;
    // The targets are compared with the scanned names in the form storedPath gives them, and the
    // plan keeps that same form.
    std::transform(options.shortcuts.begin(), options.shortcuts.end(), std::back_inserter(shortcuts), storedPath);
    checkShortcuts(shortcuts, names, refusals);
    checkDetails(options, refusals);

    // The overload with an error code returns false for a path that cannot be examined instead of
    // throwing, so that case joins the other refusals.
    std::error_code error;
    // At most one branch runs, so the setup program is opened only when it is a regular file and
    // the options fit together.
    if (options.setupExe && !fs::is_regular_file(*options.setupExe, error))
        refusals.add("--setup " + quoted(options.setupExe->string()) +
                     " is not a file. Give the path of a built setup.exe.");
    else if (options.store && !options.singleFile)
        refusals.add("--store is for --single-file: a package in a folder is always stored.");
    else if (options.singleFile && !options.setupExe)
        refusals.add("--single-file needs --setup: the single file is the setup program with the package after "
                     "it. Give the path of a built setup.exe.");
    else if (options.setupExe)
        try {
            // Called only for the Refusal it may throw; nothing here uses a result.
            if (options.singleFile)
                plainProgramEnd(*options.setupExe);
            else
                requireNoCarriedPackage(*options.setupExe);
        } catch (const Refusal& refusal) {
            for (const auto& reason : refusal.reasons())
                refusals.add(reason);
        }
    PackagePlan plan;
    // Checks the texts and fills the plan in one go, so the plan must exist before throwIfAny. If
    // anything was refused, the half-filled plan is dropped.
    planCarriedTexts(options, plan, refusals);
    refusals.throwIfAny();

    plan.contents.programName = options.name;
    plan.contents.installFolder = folder;
    plan.contents.note = options.note;
    plan.contents.group = group;
    plan.contents.shortcuts = shortcuts;
    // Copies names and sizes out of the scan, so it must come before scan.files is moved into the
    // plan below.
    for (const auto& file : scan.files)
        plan.contents.files.push_back({file.name, file.size});
    plan.contents.version = options.version;
    plan.contents.publisher = options.publisher;
    plan.contents.url = options.url;
    plan.contents.x64 = options.x64;
    plan.files = std::move(scan.files);
    // Needs the finished plan, so it cannot join the reasons gathered above; what it finds is
    // reported by itself.
    requireLoadableConfig(plan);
    return plan;
}

void build(const BuildOptions& options, std::ostream& out)
{
    const PackagePlan plan = planPackage(options);
    const std::uint64_t bytes = plan.totalBytes();
    const std::string contents = "(" + counted(static_cast<long long>(plan.files.size()), "file") + ", " +
                                 counted(static_cast<long long>(bytes), "byte") + ")";
    // The dereference relies on planPackage having refused --single-file without --setup. The
    // folder writer takes the optional itself, which may be empty. The last argument of the first
    // call asks for compression, hence the negated --store.
    const WriteReport report = options.singleFile
                                   ? writeSingleFileSetup(plan, options.outDir, *options.setupExe, !options.store)
                                   : writePackage(plan, options.outDir, options.setupExe);
    for (const auto& stale : report.staleTemporaries)
        out << "mkpackage: removed " << quoted(stale) << ", left by an interrupted build.\n";
    if (options.singleFile)
        out << "mkpackage: wrote " << (options.outDir / "setup.exe").u8string()
            << ", the setup program with its package " << contents << (options.store ? ", stored" : ", compressed")
            << ".\n";
    else
        out << "mkpackage: wrote " << (options.outDir / "config.txt").u8string() << " and installdat.dat " << contents
            << (options.setupExe ? " and setup.exe" : "") << ".\n";
    for (const auto& removed : report.removed)
        out << "mkpackage: removed " << removed << ".\n";
    if (report.keptByRenaming)
        out << "mkpackage: note: OUT_DIR's file system has no hard links, so each earlier file was renamed aside "
               "just before its replacement took its name; for that moment the name was missing.\n";
}

}  // namespace mkpackage
