/*
 * Writes the three YAML files by which a package manager finds and runs a single-file setup.
 * writeManifest() has readFacts() check the options and gather a ManifestFacts from the package
 * and the setup's own bytes, then manifestFiles() turns those facts into texts without touching
 * the disk, and the texts are staged and committed together. The builders of the three files share
 * identityLines() and closingLines(), so identifier, version and schema agree between them.
 * Problems surface as Refusal, before a file is staged where they concern the options or the
 * package.
 */
#include "Manifest.h"

#include "FolderReplacement.h"
#include "HostSha256.h"
#include "PackageFolder.h"
#include "Refusal.h"
#include "Text.h"
#include "install/ExitCode.h"
#include "package/ChecksumList.h"
#include "package/PublisherTexts.h"
#include "platform/AsciiCase.h"
#include "platform/Utf8.h"

#include <fstream>
#include <vector>

namespace mkpackage {

namespace {

// Goes into all three files through closingLines(). The keys written below follow this schema
// version, so the two have to change together.
const char* const ManifestVersion = "1.6.0";
// Used in three places that must agree: the locale file's name, its PackageLocale, and the
// DefaultLocale of the version file that points to it.
const char* const Locale = "en-US";
// The package manager's License field holds at most this many characters.
constexpr std::size_t MaxLicenseCharacters = 512;

// Our exit codes by the meanings that the package manager knows. An error while installing
// (install::InstallFailed) has none: the package manager reports it as the installer's failure.
struct ReturnCode {
    // Written as a number with std::to_string, so the manifest follows the enumeration when a
    // value there changes.
    install::ExitCode code;
    const char* response;
};
// Two of our codes may share one response, as both kinds of cancelling do, but a code should stand
// here only once, since each row becomes its own entry in the manifest.
constexpr ReturnCode ReturnCodes[] = {
    {install::CouldNotStart, "invalidParameter"}, {install::Cancelled, "cancelledByUser"},
    {install::CancelledWhileCopying, "cancelledByUser"}, {install::NoRoom, "diskFull"},
    {install::FilesInUse, "fileInUse"}, {install::DowngradeRefused, "downgrade"},
};

// A YAML scalar in single quotes, in which only the quote itself needs doubling; the texts hold
// no control characters, which it could not carry.
std::string yaml(const std::string& text)
{
    // For example, Bob's Tool becomes 'Bob''s Tool'. Backslashes and double quotes stay as they
    // are, since single quotes give them no special meaning.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

std::string identityLines(const ManifestFacts& facts)
{
    // The quotes keep the version a string: a bare 1.10 would be read by YAML as the number 1.1.
    return "PackageIdentifier: " + yaml(facts.identifier) + "\nPackageVersion: " + yaml(facts.version) + "\n";
}

std::string closingLines(const char* type)
{
    return std::string("ManifestType: ") + type + "\nManifestVersion: " + ManifestVersion + "\n";
}

// One installer per scope: the same file, told whom to install for. An install for all users
// asks for administrator rights itself.
std::string installerEntry(const ManifestFacts& facts, bool forAllUsers)
{
    // The leading "- " opens a list item and the two blanks before the later keys keep them inside
    // it; with other indentation the keys would belong to something else or the file would not
    // parse.
    std::string entry = std::string("- Architecture: ") + (facts.x64 ? "x64" : "x86") +
                        "\n  Scope: " + (forAllUsers ? "machine" : "user") + "\n  InstallerUrl: " +
                        yaml(facts.installerUrl) + "\n  InstallerSha256: " + facts.installerSha256 +
                        "\n  InstallerSwitches:\n    Custom: " + (forAllUsers ? "/ALLUSERS" : "/CURRENTUSER") + "\n";
    if (forAllUsers)
        entry += "  ElevationRequirement: elevatesSelf\n";
    return entry;
}

std::string installerFile(const ManifestFacts& facts)
{
    // The switches at this level hold for both scopes, and installerEntry() adds just the one that
    // tells the scopes apart. The words in angle brackets are placeholders that the package
    // manager replaces with real paths, so they must stay exactly as spelled; the double quotes
    // around them keep a path with blanks in one argument.
    std::string text = identityLines(facts) +
                       "InstallerType: exe\n"
                       "InstallModes:\n- interactive\n- silent\n- silentWithProgress\n"
                       "InstallerSwitches:\n"
                       "  Silent: '/VERYSILENT /SUPPRESSMSGBOXES /NORESTART'\n"
                       "  SilentWithProgress: '/SILENT /SUPPRESSMSGBOXES /NORESTART'\n"
                       "  Log: '/LOG=\"<LOGPATH>\"'\n"
                       "  InstallLocation: '/DIR=\"<INSTALLPATH>\"'\n"
                       "ExpectedReturnCodes:\n";
    for (const ReturnCode& code : ReturnCodes)
        text += "- InstallerReturnCode: " + std::to_string(code.code) + "\n  ReturnResponse: " + code.response + "\n";
    // The name, publisher and version repeat what the package says of itself, so that the package
    // manager can match the manifest with the program in the list of installed ones.
    text += "UpgradeBehavior: install\n"
            "AppsAndFeaturesEntries:\n- DisplayName: " +
            yaml(facts.name) + "\n  Publisher: " + yaml(facts.publisher) + "\n  DisplayVersion: " +
            yaml(facts.version) + "\n  InstallerType: exe\n";
    text += "Installers:\n" + installerEntry(facts, false) + installerEntry(facts, true);
    return text + closingLines("installer");
}

std::string localeFile(const ManifestFacts& facts)
{
    std::string text = identityLines(facts) + "PackageLocale: " + Locale +
                       "\nPublisher: " + yaml(facts.publisher) + "\nPackageName: " + yaml(facts.name) + "\n";
    // The key is left out altogether when there is no address, rather than written with an empty
    // value.
    if (!facts.productUrl.empty())
        text += "PackageUrl: " + yaml(facts.productUrl) + "\n";
    text += "License: " + yaml(facts.license) + "\nShortDescription: " + yaml(facts.description) + "\n";
    return text + closingLines("defaultLocale");
}

std::string versionFile(const ManifestFacts& facts)
{
    return identityLines(facts) + "DefaultLocale: " + Locale + "\n" + closingLines("version");
}

bool isForbiddenInIdentifier(char32_t c)
{
    // The dot is not listed because identifierProblem() deals with it before it asks here. Since
    // the identifier also becomes a file name in manifestFiles(), loosening this set could let a
    // path separator into that name.
    return platform::utf8::isControl(c) || c == ' ' || c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' ||
           c == '"' || c == '<' || c == '>' || c == '|';
}

// The licence as the package manager names it: the first line of the publisher's licence, or,
// for the built-in agreement, where to read it.
std::string licenseName(const std::optional<std::string>& license)
{
    // Lines of nothing but blanks and tabs are skipped, and a licence made only of such lines
    // falls through to the sentence at the end. The limit is counted in code points, not bytes, so
    // a cut after the 512th cannot split a UTF-8 sequence. Tabs become blanks because yaml()
    // cannot carry control characters.
    if (license) {
        for (const std::string& line : package::PublisherTexts::lines(*license)) {
            const std::u32string characters = platform::utf8::codePoints(line);
            if (line.find_first_not_of(" \t") == std::string::npos)
                continue;
            std::string name;
            for (std::size_t at = 0; at < characters.size() && at < MaxLicenseCharacters; ++at)
                platform::utf8::append(name, characters[at] == '\t' ? U' ' : characters[at]);
            return name;
        }
    }
    return "The agreement that the setup shows";
}

std::string sha256Of(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Refusal("SETUP.EXE " + quoted(file.u8string()) + " cannot be read.");
    const auto hash = host::newSha256();
    std::vector<char> chunk(1024 * 1024);
    // The last read usually comes up short and sets both the end and the fail flag, so its
    // gcount() bytes must be hashed before the loop tests the stream again. A file of 2.5 MiB
    // takes reads of 1, 1 and 0.5 MiB.
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        hash->update(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    // The loop also ends on a read error, which leaves the end flag unset. Without this test, the
    // hash of a part of the file would pass for that of the whole.
    if (!in.eof())
        throw Refusal("SETUP.EXE " + quoted(file.u8string()) + " cannot be read.");
    std::string digits = package::hexDigest(hash->finish());
    for (char& c : digits)
        c = platform::upperAscii(c);
    return digits;
}

ManifestFacts readFacts(const ManifestOptions& options)
{
    // Problems with the options and with the package's properties are gathered, so that the user
    // sees them in one refusal. A setup that cannot be opened as a package throws at once, and the
    // reasons gathered so far are then not reported.
    std::vector<std::string> reasons;
    if (const auto problem = identifierProblem(options.identifier))
        reasons.push_back("--id " + quoted(options.identifier) + ": " + *problem + ". Give Publisher.Application.");
    const std::string& url = options.installerUrl;
    // The scheme is 8 characters long and compared without regard to case; an address of just
    // those 8 has no host and is refused. The size counts the whole address: 2048 passes, 2049
    // does not.
    if (platform::lowerAscii(url.substr(0, 8)) != "https://" || url.size() <= 8 || url.size() > 2048 ||
        url.find_first_of(" \t\r\n") != std::string::npos)
        reasons.push_back("--url " + quoted(url) +
                          ": the package manager downloads the setup from an https:// address of at most 2048 "
                          "characters without blanks. Give the address it is published at.");

    PackageFolder folder(options.setup, PackageFolder::DefaultCodePage);
    if (!folder.isSingleFile())
        throw Refusal("SETUP.EXE " + quoted(options.setup.u8string()) +
                      " is a package folder; a manifest describes one file to download. Build it with --single-file.");
    const package::PackageDescription description = folder.describe();
    if (!description.version())
        reasons.push_back("the package has no version, which the manifest must give. Build it with --version.");
    if (description.publisher().empty())
        reasons.push_back("the package names no publisher, which the manifest must give. Build it with --publisher.");
    if (!reasons.empty())
        throw Refusal(reasons);

    ManifestFacts facts;
    facts.identifier = options.identifier;
    // Dereferencing the version is valid only because a package without one was refused above;
    // keep this after that throw.
    facts.version = description.version()->text();
    facts.name = description.programName();
    facts.publisher = description.publisher();
    facts.productUrl = description.url();
    // The data is handed over as a function that opens it, so readPublisherTexts() decides whether
    // and when that happens.
    facts.license = licenseName(
        package::readPublisherTexts(description, folder.platform(), [&] { return folder.openData(); }).license);
    facts.description = description.programName();
    facts.installerUrl = url;
    facts.installerSha256 = sha256Of(options.setup);
    facts.x64 = description.isX64();
    return facts;
}

}  // namespace

// Walks the code points once, counting the parts and the length of the current one; a dot closes a
// part. "Pub.App" ends with 2 parts and a last length of 3 and passes. "Pub..App" fails at the
// second dot, where the length is 0.
std::optional<std::string> identifierProblem(const std::string& identifier)
{
    if (identifier.size() > 128)
        return std::string("it is longer than 128 characters");
    std::size_t parts = 1;
    std::size_t partLength = 0;
    for (const char32_t c : platform::utf8::codePoints(identifier)) {
        if (c == '.') {
            if (partLength == 0)
                return std::string("a part between its dots is empty");
            ++parts;
            partLength = 0;
            continue;
        }
        if (isForbiddenInIdentifier(c))
            return std::string("it holds a blank, a control character or one of \\ / : * ? \" < > |");
        // The count is raised before the comparison, so the 32nd character of a part passes and
        // the 33rd is refused.
        if (++partLength > 32)
            return std::string("a part is longer than 32 characters");
    }
    // The last part has no dot after it to trigger the test in the loop, so it is tested here.
    // This catches "Pub." and also the empty identifier.
    if (partLength == 0)
        return std::string("a part between its dots is empty");
    if (parts < 2 || parts > 8)
        return std::string("it needs two to eight parts joined by dots");
    return std::nullopt;
}

// For the identifier Pub.App the names are Pub.App.yaml, Pub.App.installer.yaml and
// Pub.App.locale.en-US.yaml. The identifier goes into them unchecked, so a caller must have put it
// through identifierProblem() first, as readFacts() does.
std::vector<std::pair<std::string, std::string>> manifestFiles(const ManifestFacts& facts)
{
    return {
        {facts.identifier + ".yaml", versionFile(facts)},
        {facts.identifier + ".installer.yaml", installerFile(facts)},
        {facts.identifier + ".locale." + Locale + ".yaml", localeFile(facts)},
    };
}

void writeManifest(const ManifestOptions& options, std::ostream& out)
{
    const ManifestFacts facts = readFacts(options);
    std::error_code error;
    // With an error code the test returns false instead of throwing, so a folder that cannot be
    // examined gets the same refusal as a missing one.
    if (!std::filesystem::is_directory(options.outDir, error))
        throw Refusal("--out " + quoted(options.outDir.u8string()) + " is not a folder. Give an existing folder.");
    FolderReplacement replacement(options.outDir);
    const auto files = manifestFiles(facts);
    for (const auto& [name, text] : files)
        replacement.stage(name).write(text.data(), text.size());
    // The commit waits until all three texts are staged, so a failure while staging leaves it
    // uncalled. The messages come after it, so they name files only once it has returned.
    replacement.commit();
    for (const auto& [name, text] : files)
        out << "mkpackage: wrote " << (options.outDir / std::filesystem::u8path(name)).u8string() << ".\n";
}

}  // namespace mkpackage
