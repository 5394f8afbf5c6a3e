#include "SimOptions.h"
#include "UninstallScenario.h"

#include <algorithm>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

// The demo package with its install folder named in an 8-bit code page, as an earlier mkpackage
// could not write it but a publisher could by hand: "café\" in code page 1252.
Package eightBitPackage()
{
    Package package = demoPackage();
    package.line(1) = "caf\xE9\\";
    return package;
}

struct Machine {
    unsigned codePage;
    // The install folder as that machine names it.
    std::string folder;
};

void PrintTo(const Machine& machine, std::ostream* out)
{
    *out << machine.codePage;
}

class EightBitPackage : public UninstallScenario, public ::testing::WithParamInterface<Machine> {};

// Each machine reads the package's bytes in its own code page, installs under those names, keeps
// the package's bytes as its record, and reads that record the same way to uninstall.
TEST_P(EightBitPackage, InstallsAndUninstallsUnderTheNamesOfTheRunningCodePage)
{
    settings.codePage = GetParam().codePage;
    writePackage(eightBitPackage());
    const std::set<std::string> before = allEntries();
    const std::string folder = "C:\\Program files\\" + GetParam().folder + "\\";

    install();

    EXPECT_EQ(readFile(folder + "readme.txt"), eightBitPackage().bytesOf(2));
    EXPECT_EQ(readFile(folder + "config.txt"), eightBitPackage().configText());
    EXPECT_THAT(registryLines(), Contains(::testing::EndsWith("\tInstallLocation\tsz\t" + folder)));

    const Session session = uninstall("/S", {}, folder + "uninstall.exe");

    EXPECT_THAT(session.transcript, ElementsAre("exit 0", "removed after exit " + folder + "uninstall.exe",
                                                "removed after exit " + folder));
    EXPECT_EQ(allEntries(), before);
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

// The record of the first install is read as the package is, so the folder is found to hold the
// same product, named outside ASCII, and takes it again.
TEST_P(EightBitPackage, InstallsAgainIntoItsOwnFolder)
{
    settings.codePage = GetParam().codePage;
    Package package = eightBitPackage();
    package.line(0) = "Caf\xE9 Writer";
    writePackage(package);
    install();
    install();
    EXPECT_EQ(readFile("C:\\Program files\\" + GetParam().folder + "\\config.txt"), package.configText());
}

INSTANTIATE_TEST_SUITE_P(CodePages, EightBitPackage,
                         ::testing::Values(Machine{1252, "caf\xC3\xA9"}, Machine{1251, "caf\xD0\xB9"}));

// On code page 932 the byte E9 leads a character of two bytes and takes the "\" after it: the
// folder line reads "caf饅", a line without its closing "\". The installer does with it what it
// does with any such line: it makes that folder, puts each file beside it under the folder's name
// run on into the file's, and registers no uninstaller, as the line names no folder of its own.
TEST_F(UninstallScenario, OnCodePage932TheFolderLineLosesItsBackslashAndTheFilesLandBesideTheFolder)
{
    settings.codePage = 932;
    writePackage(eightBitPackage());
    const std::set<std::string> before = allEntries();

    install();

    const std::string runOn = "C:\\Program files\\caf\xE9\xA5\x85";
    std::set<std::string> added;
    for (const std::string& entry : allEntries())
        if (!before.count(entry))
            added.insert(entry);
    EXPECT_THAT(added, ElementsAre(runOn, runOn + "config.txt", runOn + "demo.exe", runOn + "readme.txt",
                                   "C:\\Programs\\Demo Writer", "C:\\Programs\\Demo Writer\\demo.lnk",
                                   "C:\\Programs\\Demo Writer\\readme.lnk"));
    EXPECT_EQ(readFile(runOn + "readme.txt"), eightBitPackage().bytesOf(2));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

struct BadText {
    const char* what;
    unsigned codePage;
    std::size_t line;  // counted from 0
    std::string bytes;
    bool utf8;
    std::string message;
};

void PrintTo(const BadText& bad, std::ostream* out)
{
    *out << bad.what;
}

const std::string Again = ". Please obtain the package again.";

class DamagedText : public ScenarioTest, public ::testing::WithParamInterface<BadText> {
protected:
    DamagedText()
    {
        settings.codePage = GetParam().codePage;
        Package package = demoPackage();
        package.line(GetParam().line) = GetParam().bytes;
        if (GetParam().utf8)
            package.line(12) = "#taviro-utf8";
        writePackage(package);
    }
};

// Whether silent or through the wizard, the run stops before anything is made: a box (or the
// log) names the line, and the exit code is 1, as for a package that cannot be started.
TEST_P(DamagedText, StopsBeforeAnythingIsMadeNamingTheLine)
{
    const std::set<std::string> before = allEntries();

    const Session wizard = run({"ok"});
    EXPECT_THAT(wizard.transcript, ElementsAre(error(GetParam().message), "> ok", "exit 1"));
    EXPECT_EQ(allEntries(), before);

    const Session silent = runWith("/VERYSILENT /LOG=C:\\setup.log");
    EXPECT_THAT(silent.transcript, ElementsAre("exit 1"));
    EXPECT_THAT(logEvents("C:\\setup.log"), Contains("Error: " + GetParam().message));
    std::set<std::string> after = allEntries();
    after.erase("C:\\setup.log");
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Packages, DamagedText,
    ::testing::Values(
        BadText{"Latin1ByteInAUtf8Package", 1252, 10, "r\xE9sum\xE9.txt", true,
                "config.txt of Demo Writer is damaged: line 11 is not valid UTF-8" + Again},
        BadText{"LoneSurrogateInAUtf8Package", 1252, 3, "Demo \xED\xB0\x80", true,
                "config.txt of Demo Writer is damaged: line 4 is not valid UTF-8" + Again},
        BadText{"NameWithNoCharacterOnCodePage932", 932, 0, "Caf\xE9", false,
                "config.txt is damaged: line 1 holds bytes that are no text in this computer's code page" + Again},
        BadText{"TrailByteMissingOnCodePage932", 932, 4, "demo\x81.exe", false,
                "config.txt of Demo Writer is damaged: line 5 holds bytes that are no text in this computer's code "
                "page" +
                    Again}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.what); });

// Names are judged once converted: on code page 1252 the byte B9 is a superscript one, which
// makes a port of COM, and the unused byte 81 is a control character. The installer refuses
// both, as any name it refuses.
TEST_F(ScenarioTest, ConvertedNamesThatWindowsRefusesAreInvalid)
{
    const std::pair<std::string, std::string> names[] = {{"COM\xB9", "port"}, {"a\x81.txt", "control"}};
    for (const auto& [name, log] : names) {
        SCOPED_TRACE(log);
        writePackage(makePackage({{"readme.txt", 10}, {name, 10}}));
        const Session session = runWith("/VERYSILENT /LOG=C:\\" + log + ".log");
        EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
        EXPECT_THAT(logEvents("C:\\" + log + ".log"),
                    Contains(StartsWith("Error: config.txt of Demo Writer is damaged: line 11 names '")));
    }
}

// The record is read in its package's form: a UTF-8 record whose bytes are not UTF-8 is a
// damaged record, and nothing is removed.
TEST_F(UninstallScenario, AUtf8RecordWithBytesThatAreNotUtf8IsDamaged)
{
    Package package = demoPackage();
    package.line(12) = "#taviro-utf8";
    writePackage(package);
    install();
    package.line(3) = "Demo \xE9";
    writeFile(InstallFolder + "config.txt", package.configText());

    const Session session = uninstall("/S /LOG=C:\\uninstall.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 1"));
    EXPECT_THAT(logEvents("C:\\uninstall.log"),
                Contains("Error: The record of the installation, " + InstallFolder +
                         "config.txt, is damaged: line 4 is not valid UTF-8. Nothing was removed."));
    EXPECT_EQ(readFile(InstallFolder + "readme.txt"), package.bytesOf(2));
    EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));
}

// setup-sim's machine runs code page 1252 unless told another that Windows runs.
TEST(SimOptions, CodePageIsOneThatWindowsRuns)
{
    const auto codePageOf = [](std::vector<std::string> words) {
        words.insert(words.end(), {"--drive", "C=/tmp", "script"});
        return setupsim::parseOptions(words).settings.codePage;
    };
    EXPECT_EQ(codePageOf({}), 1252u);
    EXPECT_EQ(codePageOf({"--codepage", "932"}), 932u);
    for (const char* unknown : {"437", "65001", "1255", "cp1251", ""})
        EXPECT_THROW(codePageOf({"--codepage", unknown}), setupsim::UsageError) << unknown;
}

}  // namespace
}  // namespace scenario
