/*
 * Examines a package folder by the installer's rules, prints what it finds and returns an exit
 * status. check reads the description first, then the checksum list and the file table, and passes
 * them to the check functions. Facts go straight to the output, while problems, warnings and notes
 * collect in one Report until finish prints them with the verdict. A part that cannot be read
 * becomes a problem and leaves its optional empty; the checks that need it are skipped and the
 * others still run.
 */
#include "Check.h"

#include "CarriedTextsReport.h"
#include "DataDigests.h"
#include "PackageFolder.h"
#include "PackageRules.h"
#include "PackageTable.h"
#include "PathLengths.h"
#include "Refusal.h"
#include "TablePath.h"
#include "Text.h"
#include "config/FileTable.h"
#include "config/IntegerLine.h"
#include "package/ChecksumList.h"
#include "package/PackageDescription.h"
#include "package/PackedFiles.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mkpackage {

namespace {

using config::lines::fileName;
using config::lines::fileSize;

// The install-directory window parses the count and every size line to work out the space the
// files need, each time the user moves or presses Continue; a line that does not parse stops it.
const char* const StopsAtTheDirectoryWindow =
    "the installer shows this message when it works out the space the files need, and cannot get past the "
    "install-directory window";

// The bytes that are not ASCII, for finding text that depends on the code page.
const std::string NonAsciiBytes = [] {
    // The counter is an int because an unsigned char would wrap from 0xff to 0 and the loop would
    // never end. The result holds the 128 bytes from 0x80 up.
    std::string bytes;
    for (int byte = 0x80; byte <= 0xff; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}();

// Problems and notes, each printed in the order of the lines they are about, those about the
// package as a whole last.
class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}

    // The index serves twice: it puts the line's description before the text and is the key by
    // which finish sorts. The overloads without an index file the entry under Whole.
    void problem(std::size_t index, const std::string& text) { problems_.push_back({index, at(index) + text}); }
    void problem(const std::string& text) { problems_.push_back({Whole, text}); }
    void warning(const std::string& text) { warnings_.push_back({Whole, text}); }
    void note(std::size_t index, const std::string& text) { notes_.push_back({index, at(index) + text}); }
    void note(const std::string& text) { notes_.push_back({Whole, text}); }

    // Lets a rule's result be passed on directly: an empty clause means that the text passed, and
    // nothing is added.
    void rule(std::size_t index, const std::string& text, const std::optional<std::string>& clause)
    {
        if (clause)
            problem(index, quoted(text) + ": " + *clause + ".");
    }

    // Prints the problems and notes and the verdict; returns the exit status.
    int finish()
    {
        // Has to be called once, after all the checks, since entries reach the output only here.
        // Problems alone decide the status: two warnings and no problem still give 0, while a
        // single problem gives 1.
        print("problem: ", problems_);
        print("warning: ", warnings_);
        print("note: ", notes_);
        // A warning is about what the install would leave unchecked, not about whether it works.
        if (problems_.empty()) {
            out_ << "The package would install cleanly"
                 << (warnings_.empty()
                         ? ""
                         : "; heed the " + counted(static_cast<long long>(warnings_.size()), "warning") + " above")
                 << ".\n";
            return 0;
        }
        out_ << counted(static_cast<long long>(problems_.size()), "problem")
             << "; the package would not install cleanly. Fix them and check again.\n";
        return 1;
    }

private:
    // The largest value there is, so that entries about the whole package sort behind those of
    // every real line.
    static constexpr std::size_t Whole = std::numeric_limits<std::size_t>::max();
    using Entries = std::vector<std::pair<std::size_t, std::string>>;

    static std::string at(std::size_t index) { return describeLine(index) + ": "; }

    void print(const char* kind, Entries& entries)
    {
        // Stable, so entries with the same index keep the order in which they were found. Added as
        // Whole, 9, 3, Whole, they print as 3, 9 and then the two Whole entries in their first
        // order.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& left, const auto& right) { return left.first < right.first; });
        for (const auto& entry : entries)
            out_ << kind << entry.second << '\n';
    }

    std::ostream& out_;
    Entries problems_;
    Entries warnings_;
    Entries notes_;
};

// Prints what the description says without judging it. The code page matters only for 8-bit text,
// so it is not mentioned for a UTF-8 package.
void printLines(const package::PackageDescription& description, unsigned codePage, std::ostream& out)
{
    out << "form:      "
        << (description.isUtf8() ? std::string("UTF-8 (marker after the table)")
                                  : "8-bit, read in code page " + std::to_string(codePage) +
                                               " as a Windows that runs it would (--codepage N for another)")
        << '\n';
    if (description.isX64())
        out << "windows:   64-bit only (x64)\n";
    out << "name:      " << quoted(description.programName()) << '\n'
        << "folder:    " << quoted(description.installFolder()) << '\n'
        << "group:     " << quoted(description.group()) << '\n';
    // An empty line is a shortcut place that is not used.
    for (const std::string& target : description.shortcutLines())
        if (!target.empty())
            out << "shortcut:  " << quoted(target) << '\n';
}

// Goes on after each problem, so one run names them all. Each entry's name is checked whatever its
// size line holds.
void checkFiles(const PackageTable& table, Report& report)
{
    // Covers a count below zero as well as zero.
    if (table.count <= 0)
        report.problem(config::lines::FileCount,
                       "the count is " + std::to_string(table.count) + ", so the installer would copy nothing.");
    std::vector<std::string> names;
    for (const auto& entry : table.entries) {
        names.push_back(entry.name);
        report.rule(fileName(entry.number), entry.name, fileNameProblem(entry.name));
        // The order of the branches matters. The size may be dereferenced only after this test,
        // and folders come before the test for negative sizes: -5 is a problem for a folder entry
        // but only a note for a file.
        if (!entry.size)
            report.problem(fileSize(entry.number), config::ConversionError(entry.sizeLine).what() + std::string("; ") +
                                                       StopsAtTheDirectoryWindow + ".");
        else if (package::isFolderEntry(entry.name) && *entry.size != 0)
            report.problem(fileSize(entry.number), "the size of the folder entry " + quoted(entry.name) + " is " +
                                                       entry.sizeLine +
                                                       "; a folder has no bytes, and the installer "
                                                       "refuses a folder entry of any size but 0.");
        else if (*entry.size < 0)
            report.note(fileSize(entry.number), "the size " + std::to_string(*entry.size) +
                                                    " is below zero; the installer makes the file empty.");
    }
    if (table.pastWhatAFileHolds)
        report.problem("the sizes add up to more than " + std::to_string(MostBytesAFileHolds) +
                       " bytes, more than any file holds, so installdat.dat cannot hold the files and the install "
                       "would fail.");
    // The message for the missing lines is the one that an empty size line gives, hence the
    // ConversionError made from an empty string.
    if (table.missingEntries > 0)
        report.problem(config::lines::FileCount,
                       "the count says " + std::to_string(table.count) + " files, but config.txt names only " +
                           std::to_string(table.entries.size()) + ". The missing size lines read as empty: " +
                           config::ConversionError("").what() + "; " + StopsAtTheDirectoryWindow + ".");
    // Runs on all the names, including those that broke a rule above. A collision belongs to no
    // single line, so it is reported for the package as a whole.
    for (const auto& collision : nameCollisions(names))
        report.problem(collision + ".");
}

void checkShortcuts(const package::PackageDescription& description, const PackageTable& table, Report& report)
{
    std::vector<std::string> names;
    for (const auto& entry : table.entries)
        names.push_back(entry.name);
    // Holds the used targets without gaps, for the collision check. It cannot serve for line
    // numbers, because leaving out empty places shifts the positions.
    std::vector<std::string> targets;
    for (std::size_t shortcut = 0; shortcut < package::ShortcutLines; ++shortcut) {
        const std::string& target = description.shortcutLines()[shortcut];
        if (target.empty())
            continue;
        targets.push_back(target);
        // The line comes from the place and not from the number of targets seen so far: with place
        // 0 empty, the target in place 1 is still reported at FirstShortcut + 1.
        report.rule(config::lines::FirstShortcut + shortcut, target, shortcutProblem(target, names));
    }
    for (const auto& collision : linkNameCollisions(targets))
        report.problem(collision + ".");
}

// Paths that the installer would make too long for Windows on a typical machine.
void checkPathLengths(const package::PackageDescription& description, const std::optional<PackageTable>& table, Report& report)
{
    // These rules look at length alone; check applies the other rules for the folder and the group
    // itself.
    const std::string folder = description.installFolder();
    const std::string group = description.group();
    report.rule(config::lines::InstallFolder, folder, installFolderLengthProblem(folder));
    report.rule(config::lines::Group, group, groupLengthProblem(group));
    for (std::size_t shortcut = 0; shortcut < package::ShortcutLines; ++shortcut) {
        const std::string& target = description.shortcutLines()[shortcut];
        if (!target.empty())
            report.rule(config::lines::FirstShortcut + shortcut, target, shortcutLengthProblem(group, target));
    }
    // Without a readable table only the files' paths go unchecked; the folder, the group and the
    // shortcuts have been checked by then.
    if (table)
        for (const auto& entry : table->entries)
            report.rule(fileName(entry.number), entry.name, fileLengthProblem(folder, entry.name));
}

// The first file that reaches past the end of a data file of `length` bytes.
const TableEntry* firstShortFile(const PackageTable& table, std::uint64_t length)
{
    // Both optionals are dereferenced without a test, so call this only when the table's total is
    // known, as checkData does. For files of 100 and 50 bytes at offsets 0 and 100 and a length of
    // 120, the first ends at 100 and fits; the second would end at 150 and is returned. A file
    // that ends exactly at `length` fits.
    for (const auto& entry : table.entries)
        if (*entry.offset + package::bytesTaken(*entry.size) > length)
            return &entry;
    return nullptr;
}

// With a checksum list, every file's bytes against its SHA-256.
void checkDigests(PackageFolder& package, const PackageTable& table, const package::ChecksumList& checksums,
                  Report& report, std::ostream& out)
{
    const auto differing = filesDifferingFromList(package, table, checksums);
    // Each differing file is a problem of its own, tied to its name line, so finish lists them in
    // the order of the table.
    for (const TableEntry* entry : differing)
        report.problem(fileName(entry->number),
                       quoted(entry->name) + ": its bytes in installdat.dat differ from its SHA-256 in the checksum "
                                             "list; the installer would remove the file and stop there.");
    if (differing.empty())
        out << "checksum list: the files in installdat.dat match it.\n";
}

// `textBytes`: what the carried texts take after the files.
void checkData(PackageFolder& package, const std::optional<PackageTable>& table, bool hasChecksums,
               std::uint64_t textBytes, Report& report, std::ostream& out)
{
    // An empty result means that there is no data file. That is a problem by itself, and there is
    // nothing left to compare.
    const auto length = package.dataLength();
    if (!length) {
        report.problem("installdat.dat is missing; the install would stop with \"File not found\" as soon as Start "
                       "is pressed.");
        return;
    }
    out << "installdat.dat: " << *length << " bytes";
    // Without a table or a total there is nothing to hold the length against, so only the length
    // is printed.
    if (!table || !table->dataBytes) {
        out << ".\n";
        return;
    }
    // With 1000 bytes of files and 200 of texts, 1200 are expected: a length of 1250 leads to a
    // note about 50 extra bytes, and 1150 to a problem about 50 missing ones.
    const auto expected = *table->dataBytes + textBytes;
    const std::string sizes = textBytes > 0 ? "the sizes and the carried texts add up to" : "the sizes add up to";
    if (*length == expected) {
        out << ", as " << sizes << ".\n";
        return;
    }
    out << "; " << sizes << " " << expected << ".\n";
    // Both differences below are unsigned, so each is taken only on the side where it cannot wrap:
    // length minus expected here, expected minus length after this branch has returned.
    if (*length > expected) {
        report.note("installdat.dat has " + counted(static_cast<long long>(*length - expected), "byte") +
                    " after the last file; the installer ignores them.");
        return;
    }
    const std::string shortBy = "installdat.dat is " + counted(static_cast<long long>(expected - *length), "byte") +
                                " shorter than the sizes add up to; ";
    // Too short is a problem either way; the checksum list only changes when the installer notices
    // and what it says.
    if (hasChecksums) {
        report.problem(shortBy + "the installer would say that it is cut short when Start is pressed.");
        return;
    }
    const TableEntry* shortFile = firstShortFile(*table, *length);
    report.problem(shortBy + "the install would fail with \"Read beyond end of file\" in file " +
                   std::to_string(shortFile->number) + ", " + quoted(shortFile->name) + ".");
}

// A setup.exe that carries a package installs that one, whatever lies beside it.
void checkSetupBeside(PackageFolder& package, Report& report)
{
    // Nothing is reported when setupBeside returns nothing or when what it returns names no
    // problem.
    try {
        const auto carried = package.setupBeside();
        if (const auto problem = carried ? carried->problem() : std::nullopt)
            report.problem("setup.exe beside config.txt " + *problem +
                           ". Remove it, or build again with --setup and the setup.exe that the "
                           "Windows build makes.");
    } catch (const Refusal& refusal) {
        // A refusal here becomes one more problem, so that the verdict is still printed.
        report.problem(refusal.what());
    }
}

}  // namespace

int check(const std::filesystem::path& folder, unsigned codePage, std::ostream& out)
{
    PackageFolder package(folder, codePage);
    const package::PackageDescription description = package.describe();
    Report report(out);

    printLines(description, codePage, out);
    report.rule(config::lines::InstallFolder, description.installFolder(),
                installFolderProblem(description.installFolder()));
    report.rule(config::lines::Group, description.group(), groupProblem(description.group()));

    // Read before the table because printTable takes the list as well.
    std::optional<package::ChecksumList> checksums;
    try {
        checksums = description.checksumList();
    } catch (const package::DamagedChecksumList& damage) {
        // The exception carries the line that is damaged. The check goes on with `checksums`
        // empty, which leaves out the digest comparison.
        report.problem("config.txt " + config::lines::named(damage.line()) + ": " + damage.what() +
                       "; the installer would say that config.txt is damaged when Start is pressed.");
    }
    std::optional<PackageTable> table;
    try {
        table = readTable(description);
    } catch (const config::ConversionError& error) {
        report.problem(config::lines::FileCount, std::string(error.what()) + "; " + StopsAtTheDirectoryWindow + ".");
    }
    if (table) {
        printTable(*table, checksums, out);
        checkFiles(*table, report);
        checkShortcuts(description, *table, report);
    }
    // Stands outside the test for the table because most of its rules need only the description.
    checkPathLengths(description, table, report);
    if (!checksums)
        out << "no checksum list: the installer cannot tell a damaged file from a good one.\n";
    if (const auto line = description.unrecognisedMarker())
        report.warning("config.txt " + config::lines::named(*line) + ": " + quoted(description.line(*line)) +
                       " is not the checksum list's marker \"" + package::checksums::Marker +
                       "\" (letter case and blanks count), so the installer does not recognise the list "
                       "and installs the files without checking them. Write the marker exactly, or build "
                       "the package again with mkpackage build.");
    // UTF-8 text may hold bytes from 0x80 up too, but does not depend on the code page, so only
    // the 8-bit form is searched.
    if (!description.isUtf8() && description.loadedText().find_first_of(NonAsciiBytes) != std::string::npos)
        report.warning("config.txt is 8-bit text and holds letters outside ASCII, so each machine reads them in its "
                       "own code page: these names are as code page " +
                       std::to_string(codePage) +
                       " has them, and another Windows installs other names. Build the package again with mkpackage "
                       "build, which writes UTF-8.");
    // Prints its lines and also returns the total that checkData needs, so it must run first.
    const CarriedTextsSummary texts = printCarriedTexts(description, out, true);
    if (texts.damage)
        report.problem(*texts.damage);
    checkData(package, table, checksums.has_value(), texts.bytes, report, out);
    // The texts are read only if their property lines are sound, there is something to read and
    // the data file exists. A missing file has already been reported by checkData and is not
    // reported twice.
    if (!texts.damage && texts.bytes > 0 && package.dataLength())
        if (const auto damage = carriedTextsDamage(package, description))
            report.problem(*damage);
    // Comparing digests takes the list, the table, a known total and the data file; if one is
    // absent, the comparison is left out without a further problem.
    if (checksums && table && table->dataBytes && package.dataLength())
        checkDigests(package, *table, *checksums, report, out);
    checkSetupBeside(package, report);
    // Must stay last: a problem added after it would be neither printed nor counted in the exit
    // status.
    return report.finish();
}

}  // namespace mkpackage
