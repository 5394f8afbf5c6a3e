// mkpackage manifest: the package manager's three files for a single-file setup, each field
// against what the package, the setup file and the installer say.
#include "Manifest.h"
#include "SyntheticProgram.h"
#include "ToolFixture.h"
#include "app/CommandLine.h"
#include "platform/sim/OpenSslSha256.h"
#include "package/ChecksumList.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

namespace mkpackage_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The apostrophe in the publisher is deliberate: it makes the manifest writer quote a value that
// holds a quote. There is no licence here, so a test that needs one adds it.
const std::vector<std::string> Details{"--version", "1.2.3",     "--publisher",
                                       "Taviro's Tools", "--url", "https://example.com/demo"};
const std::string DownloadUrl = "https://example.com/dl/setup.exe";

// Each test starts with sources, a setup program, a licence text and an empty output folder.
// buildSingleFile must come before manifest, which describes the setup file that the build leaves
// in "single".
class Manifest : public ToolTest {
protected:
    Manifest()
    {
        addSource("demo.exe", patternBytes(4000, 2));
        writeFile(path("built/setup.exe"), synthetic::program());
        // The empty first line and the indented second one show which line becomes the manifest's
        // License value, and that its leading blanks are kept.
        writeFile(path("licence.txt"), "\r\n  Demo Licence 1.0\r\nYou may use it.\r\n");
        // Made in advance because is_empty, which the refusal tests call on it, throws for a path
        // that does not exist.
        std::filesystem::create_directory(path("manifest"));
    }

    ToolResult buildSingleFile(const std::vector<std::string>& extra)
    {
        std::vector<std::string> options{"--name", "Demo Writer", "--folder", "DemoWriter", "--shortcut", "demo.exe",
                                         "--setup", text("built/setup.exe"), "--single-file"};
        options.insert(options.end(), extra.begin(), extra.end());
        return buildPackage(options, "single");
    }

    // The setup argument goes to the tool as it stands, so callers pass it through text() first;
    // the output folder is the same for every call.
    ToolResult manifest(const std::string& setup, const std::string& id = "Taviro.DemoWriter",
                        const std::string& url = DownloadUrl)
    {
        return runTool({"manifest", setup, "--id", id, "--url", url, "--out", text("manifest")});
    }

    std::vector<std::string> file(const std::string& name) const { return linesOf(readFile(path("manifest/" + name))); }
};

std::string upperSha256(const std::string& bytes)
{
    platform::sim::OpenSslSha256 hash;
    hash.update(bytes.data(), bytes.size());
    std::string digits = package::hexDigest(hash.finish());
    // The lambda takes unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char may hold.
    std::transform(digits.begin(), digits.end(), digits.begin(), [](unsigned char c) { return std::toupper(c); });
    return digits;
}

// The value of "KEY: VALUE" at the line's start in `lines` (indented keys included), as written.
std::vector<std::string> valuesOf(const std::vector<std::string>& lines, const std::string& key)
{
    std::vector<std::string> values;
    for (const std::string& line : lines) {
        // Skipping hyphens as well as blanks finds a key that opens a list item. In "  - Scope:
        // user" the key starts at 4, the comparison covers 7 characters, and the value is cut from
        // 11.
        const auto start = line.find_first_not_of(" -");
        // Comparing the ": " too keeps "Silent" from matching "SilentWithProgress". A line too
        // short for the key simply compares unequal.
        if (start != std::string::npos && line.compare(start, key.size() + 2, key + ": ") == 0)
            values.push_back(line.substr(start + key.size() + 2));
    }
    return values;
}

// Values that come from the build or the command line are expected in single quotes, while the
// fixed words, the version of the format and the hash stand bare. ElementsAre also fixes how often
// a key occurs, so a repeated field fails.
TEST_F(Manifest, DescribesThePackageTheFileAndTheInstaller)
{
    std::vector<std::string> options = Details;
    options.insert(options.end(), {"--license", text("licence.txt")});
    ASSERT_EQ(buildSingleFile(options).status, 0);
    const ToolResult result = manifest(text("single/setup.exe"));
    ASSERT_EQ(result.status, 0) << result.err;

    const auto version = file("Taviro.DemoWriter.yaml");
    EXPECT_THAT(valuesOf(version, "PackageIdentifier"), ElementsAre("'Taviro.DemoWriter'"));
    EXPECT_THAT(valuesOf(version, "PackageVersion"), ElementsAre("'1.2.3'"));
    EXPECT_THAT(valuesOf(version, "DefaultLocale"), ElementsAre("en-US"));
    EXPECT_THAT(valuesOf(version, "ManifestType"), ElementsAre("version"));
    EXPECT_THAT(valuesOf(version, "ManifestVersion"), ElementsAre("1.6.0"));

    const auto locale = file("Taviro.DemoWriter.locale.en-US.yaml");
    EXPECT_THAT(valuesOf(locale, "PackageName"), ElementsAre("'Demo Writer'"));
    // A quote inside a single-quoted scalar is doubled.
    EXPECT_THAT(valuesOf(locale, "Publisher"), ElementsAre("'Taviro''s Tools'"));
    EXPECT_THAT(valuesOf(locale, "PackageUrl"), ElementsAre("'https://example.com/demo'"));
    EXPECT_THAT(valuesOf(locale, "License"), ElementsAre("'  Demo Licence 1.0'"));
    EXPECT_THAT(valuesOf(locale, "ManifestType"), ElementsAre("defaultLocale"));

    const auto installer = file("Taviro.DemoWriter.installer.yaml");
    const std::string sha256 = upperSha256(readFile(path("single/setup.exe")));
    // The hash appears twice because the manifest has one entry for each scope, and both name the
    // same file. The expected value is computed from the setup file on disk, so it covers the
    // package appended to the program.
    EXPECT_THAT(valuesOf(installer, "InstallerSha256"), ElementsAre(sha256, sha256));
    EXPECT_THAT(valuesOf(installer, "InstallerUrl"), ElementsAre("'" + DownloadUrl + "'", "'" + DownloadUrl + "'"));
    EXPECT_THAT(valuesOf(installer, "Scope"), ElementsAre("user", "machine"));
    // Position ties this list to the scopes above: "user" goes with /CURRENTUSER and "machine"
    // with /ALLUSERS.
    EXPECT_THAT(valuesOf(installer, "Custom"), ElementsAre("/CURRENTUSER", "/ALLUSERS"));
    EXPECT_THAT(valuesOf(installer, "Architecture"), ElementsAre("x86", "x86"));
    EXPECT_THAT(valuesOf(installer, "InstallerType"), ElementsAre("exe", "exe"));
    // The entry that the install makes in the list of installed programs.
    EXPECT_THAT(valuesOf(installer, "DisplayName"), ElementsAre("'Demo Writer'"));
    EXPECT_THAT(valuesOf(installer, "DisplayVersion"), ElementsAre("'1.2.3'"));
    EXPECT_THAT(valuesOf(installer, "UpgradeBehavior"), ElementsAre("install"));
    EXPECT_THAT(linesOf(result.out), Contains(HasSubstr("Taviro.DemoWriter.installer.yaml")));
}

// Every command line that the package manager may put together from the manifest's switches is
// one that the installer takes as it stands.
TEST_F(Manifest, ItsSwitchesAreTheInstallers)
{
    ASSERT_EQ(buildSingleFile(Details).status, 0);
    ASSERT_EQ(manifest(text("single/setup.exe")).status, 0);
    const auto installer = file("Taviro.DemoWriter.installer.yaml");
    // Filled in the order of the keys below, not of the file: 0 is Silent, 1 SilentWithProgress, 2
    // Log, 3 InstallLocation, and 4 and 5 are the two Custom values. The fixed indexes further
    // down rely on this.
    std::vector<std::string> switches;
    for (const char* key : {"Silent", "SilentWithProgress", "Log", "InstallLocation", "Custom"})
        for (std::string value : valuesOf(installer, key)) {
            if (value.front() == '\'')
                value = value.substr(1, value.size() - 2);
            switches.push_back(value);
        }
    ASSERT_EQ(switches.size(), 6u);
    // Two silent modes times two scopes make four command lines, each with the log and location
    // switches as well.
    for (const std::string& silent : {switches[0], switches[1]})
        for (const std::string& scope : {switches[4], switches[5]}) {
            std::string line = silent + " " + switches[2] + " " + switches[3] + " " + scope;
            // If a switch lacked its placeholder, find would give npos and replace would throw, so
            // a lost placeholder fails the test too.
            for (const auto& [placeholder, value] : {std::pair<std::string, std::string>{"<LOGPATH>", "C:\\l.log"},
                                                     {"<INSTALLPATH>", "C:\\Apps"}})
                line.replace(line.find(placeholder), placeholder.size(), value);
            SCOPED_TRACE(line);
            // The line is only parsed, by the installer's own parser; no install is run.
            EXPECT_EQ(setup::parseCommandLine(line).problem, std::nullopt);
        }
}

// Each code the manifest maps is one of the installer's, by the meaning it has there.
TEST_F(Manifest, MapsTheExitCodesByTheirMeaning)
{
    ASSERT_EQ(buildSingleFile(Details).status, 0);
    ASSERT_EQ(manifest(text("single/setup.exe")).status, 0);
    const auto installer = file("Taviro.DemoWriter.installer.yaml");
    const auto codes = valuesOf(installer, "InstallerReturnCode");
    const auto responses = valuesOf(installer, "ReturnResponse");
    // The two lists are paired by position, so a code without a response must stop the test before
    // the loop indexes past the shorter list.
    ASSERT_EQ(codes.size(), responses.size());
    std::vector<std::string> pairs;
    for (std::size_t at = 0; at < codes.size(); ++at)
        pairs.push_back(codes[at] + " " + responses[at]);
    // Codes 2 and 5 share one response. The list must match whole and in order, so a newly mapped
    // code has to be added here as well.
    EXPECT_THAT(pairs, ElementsAre("1 invalidParameter", "2 cancelledByUser", "5 cancelledByUser", "7 diskFull",
                                   "8 fileInUse", "9 downgrade"));
}

// The cases below fill these fields by position, so a field that is moved or inserted changes the
// meaning of every case.
struct Refused {
    const char* what;
    std::vector<std::string> buildOptions;
    // Relative to the test's folder; the test turns it into a full path with text().
    std::string setup;
    std::string id;
    std::string url;
    std::string reason;
};

// GoogleTest finds this operator by the argument's namespace and prints the label rather than the
// raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Refused& refused)
{
    return out << refused.what;
}

class ManifestRefusal : public Manifest, public ::testing::WithParamInterface<Refused> {};

TEST_P(ManifestRefusal, NamesWhatIsMissingAndWritesNothing)
{
    const Refused& refused = GetParam();
    ASSERT_EQ(buildSingleFile(refused.buildOptions).status, 0);
    // Built for every case, though only AFolder reads it, so that all cases run the same steps.
    ASSERT_EQ(buildPackage({"--name", "Demo Writer", "--folder", "DemoWriter"}, "folder").status, 0);
    const ToolResult result = manifest(text(refused.setup), refused.id, refused.url);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr(refused.reason));
    // A refusal must come before the first of the three files is written, or a partial manifest
    // would be left behind.
    EXPECT_TRUE(std::filesystem::is_empty(path("manifest")));
}

// The labels become test names, so they must be unique and hold no blanks or punctuation.
// "Taviro..Demo" has three parts, which is within two to eight, and so reaches the check for an
// empty part; "Demo" has one and fails on the count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManifestRefusal,
    ::testing::Values(
        Refused{"NoVersion", {"--publisher", "Taviro"}, "single/setup.exe", "Taviro.Demo", DownloadUrl,
                "the package has no version, which the manifest must give. Build it with --version."},
        Refused{"NoPublisher", {"--version", "1.0"}, "single/setup.exe", "Taviro.Demo", DownloadUrl,
                "the package names no publisher, which the manifest must give. Build it with --publisher."},
        Refused{"AFolder", Details, "folder", "Taviro.Demo", DownloadUrl, "is a package folder"},
        Refused{"OnePartIdentifier", Details, "single/setup.exe", "Demo", DownloadUrl,
                "--id 'Demo': it needs two to eight parts joined by dots"},
        Refused{"BlankInIdentifier", Details, "single/setup.exe", "Taviro.Demo Writer", DownloadUrl,
                "it holds a blank, a control character or one of"},
        Refused{"EmptyPart", Details, "single/setup.exe", "Taviro..Demo", DownloadUrl,
                "a part between its dots is empty"},
        Refused{"PlainHttp", Details, "single/setup.exe", "Taviro.Demo", "http://example.com/setup.exe",
                "from an https:// address"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace mkpackage_test
