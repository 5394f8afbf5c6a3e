/*
 * Puts one hand-chosen name at a time into the file table of a package that mkpackage has built,
 * then asks for three verdicts on it: the tool's check command, the installer's checkFileTable and
 * a whole simulated install. All three must match the case's refused flag, so a rule changed in
 * one place alone fails here. The order matters: the package is built first, its config.txt is
 * then rewritten, and the verdicts are taken on the rewritten text.
 */
#include "ToolFixture.h"

#include "DescribedPackage.h"
#include "SetupSim.h"
#include "install/FileTableCheck.h"
#include "package/PackedFiles.h"

#include <sstream>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

// A name in a table made by hand, and whether it takes one of the install folder's own names.
struct NameCase {
    const char* what;
    std::string name;
    bool refused;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.what;
}

// Only UnsoundTable counts as a refusal; another exception escapes and fails the test instead of
// passing for a verdict.
bool refusedByTableCheck(const std::string& config)
{
    const package::PackageDescription package = synthetic::describedAs(config);
    try {
        install::checkFileTable(package::PackedFiles(package));
    } catch (const install::UnsoundTable&) {
        return true;
    }
    return false;
}

class InstallFolderNames : public ToolTest, public testing::WithParamInterface<NameCase> {};

// `check` says a package would install cleanly only where the installer's check of the file table
// passes it and the installer itself installs it, run on the simulated machine; and what it
// refuses, it refuses before it writes anything.
TEST_P(InstallFolderNames, CheckRefusesExactlyWhatTheInstallerRefuses)
{
    addSource("a.txt", patternBytes(10, 1));
    platform::sim::SimSettings settings = simulatedMachine();
    ASSERT_EQ(buildPackage({"--name", "Names", "--folder", "Names"}, "machine/pkg").status, 0);
    std::vector<std::string> lines = linesOf(readFile(path("machine/pkg/config.txt")));
    // Index 8 is the first name in the file table, after eight header lines that end with the file
    // count. If the layout moved, the replacement below would overwrite something else, so the
    // test stops here.
    ASSERT_EQ(lines.at(8), "a.txt");
    lines[8] = GetParam().name;
    std::string config;
    for (const auto& line : lines)
        config += line + "\r\n";
    writeFile(path("machine/pkg/config.txt"), config);

    const ToolResult check = runTool({"check", text("machine/pkg")});
    std::istringstream script("click Formx.Go\nclick ULAform.Agree\nclick InstallDirectory.Continue\nok\nok\n");
    std::ostringstream transcript;
    setupsim::runSetupSim(settings, script, transcript);

    EXPECT_EQ(check.status != 0, GetParam().refused) << check.out;
    EXPECT_EQ(refusedByTableCheck(config), GetParam().refused);
    // A refused install shows as a transcript without "exit 0", whatever other text the installer
    // left there.
    EXPECT_EQ(transcript.str().find("exit 0") == std::string::npos, GetParam().refused) << transcript.str();
    if (GetParam().refused) {
        EXPECT_FALSE(fs::exists(path("machine/Program files/Names")));
    }
}

// The three fixed names are refused in either letter case, but only as the first part of a path:
// "bin\config.txt" passes. The partial-file pattern is "~t", exactly five hexadecimal digits and
// ".tmp", and it is refused as a part at either level: "~TABCDE.TMP" matches, while "~t0000g.tmp"
// fails on its "g".
INSTANTIATE_TEST_SUITE_P(
    Names, InstallFolderNames,
    testing::Values(NameCase{"Record", "config.txt", true}, NameCase{"RecordAsAFolder", "CONFIG.TXT\\a.txt", true},
                    NameCase{"Uninstaller", "Uninstall.exe", true},
                    NameCase{"UninstallerAsAFolder", "uninstall.exe\\a.txt", true},
                    NameCase{"FolderRecord", "uninstall-folders.txt", true},
                    NameCase{"FolderRecordInCapitals", "UNINSTALL-FOLDERS.TXT", true},
                    NameCase{"FolderRecordAsAFolder", "Uninstall-Folders.TXT\\a.txt", true},
                    NameCase{"PartialFile", "~t00000.tmp", true}, NameCase{"PartialFileInCapitals", "~TABCDE.TMP", true},
                    NameCase{"PartialFileInAFolder", "bin\\~t0a1b2.tmp", true},
                    NameCase{"PartialFilesNameForAFolder", "~t0a1b2.tmp\\a.txt", true},
                    NameCase{"RecordsNameInAFolder", "bin\\config.txt", false},
                    NameCase{"UninstallersNameInAFolder", "bin\\uninstall.exe", false},
                    NameCase{"FolderRecordsNameInAFolder", "bin\\uninstall-folders.txt", false},
                    NameCase{"RecordsNameAndMore", "config.txt.bak", false},
                    NameCase{"OrdinaryName", "readme.txt", false},
                    NameCase{"FourDigits", "~t0000.tmp", false}, NameCase{"SixDigits", "~t000000.tmp", false},
                    NameCase{"NoHexadecimalDigit", "~t0000g.tmp", false},
                    NameCase{"PrefixAfterALetter", "x~t00000.tmp", false}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace mkpackage_test
