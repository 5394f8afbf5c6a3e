/*
 * Takes one name at a time through a package's whole life: mkpackage builds a package whose files,
 * folder and note carry the name, a silent run installs it, and a second run, started as the
 * installed uninstaller, removes it. Both runs share settings and registry.txt. The listing of
 * "machine" taken before the install must come back unchanged at the end.
 */
#include "SyntheticProgram.h"
#include "ToolFixture.h"

#include "SetupSim.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

struct Script {
    const char* what;
    // The program's name, which also names its install folder, its group and its files.
    std::string name;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same one as Script.
void PrintTo(const Script& script, std::ostream* out)
{
    *out << script.what;
}

// A publisher packs files named in any script; the user's machine gets exactly those names,
// for the files, the install folder, the group and the shortcuts, and the uninstaller takes
// exactly them away again.
class UnicodeNames : public ToolTest, public testing::WithParamInterface<Script> {
protected:
    UnicodeNames()
    {
        // The build below passes no --setup option, so the setup program is put into the package's
        // folder here.
        writeFile(path("machine/pkg/setup.exe"), synthetic::program());
        settings.programFile = "C:\\pkg\\setup.exe";
    }

    std::string runSilently()
    {
        std::istringstream script;
        std::ostringstream transcript;
        setupsim::runSetupSim(settings, script, transcript, std::string("/S"), text("registry.txt"));
        return transcript.str();
    }

    platform::sim::SimSettings settings = simulatedMachine();
};

TEST_P(UnicodeNames, GoThroughMkpackageAndTheInstallerAndOutAgain)
{
    const std::string& name = GetParam().name;
    addSource(name + ".txt", patternBytes(1500, 1));
    addSource("readme " + name + ".doc", patternBytes(300, 2));
    ASSERT_EQ(
        buildPackage({"--name", name, "--folder", name, "--note", name, "--shortcut", name + ".txt"}, "machine/pkg")
            .status,
        0);
    // Taken after the build, so the package and setup.exe belong to what must remain. registry.txt
    // lies outside "machine" and is not compared.
    const auto before = entries(path("machine"));

    EXPECT_EQ(runSilently(), "exit 0\n");

    const fs::path installed = path("machine/Program files") / name;
    EXPECT_EQ(readFile(installed / (name + ".txt")), patternBytes(1500, 1));
    EXPECT_EQ(readFile(installed / ("readme " + name + ".doc")), patternBytes(300, 2));
    EXPECT_TRUE(fs::is_regular_file(path("machine/Programs") / name / (name + ".lnk")));
    EXPECT_THAT(readFile(path("registry.txt")), testing::HasSubstr("\tDisplayName\tsz\t" + name + "\n"));
    EXPECT_THAT(readFile(path("registry.txt")),
                testing::HasSubstr("\tInstallLocation\tsz\tC:\\Program files\\" + name + "\\\n"));

    settings.programFile = "C:\\Program files\\" + name + "\\uninstall.exe";
    // No file of a user's is left behind, so two removals follow the exit: uninstall.exe first,
    // then the folder that held it.
    EXPECT_EQ(runSilently(), "exit 0\nremoved after exit C:\\Program files\\" + name +
                                 "\\uninstall.exe\nremoved after exit C:\\Program files\\" + name + "\\\n");
    EXPECT_EQ(entries(path("machine")), before);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, UnicodeNames,
    testing::Values(Script{"AccentedLatin", "Caf\u00E9 Cr\u00E8me \u00C5ngstr\u00F6m"},
                    Script{"Cyrillic", "\u0414\u043C\u0438\u0442\u0440\u0438\u0439"},
                    Script{"Greek", "\u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC"},
                    Script{"Cjk", "\u65E5\u672C\u8A9E\u306E\u8A66\u9A13"}, Script{"Hebrew", "\u05E9\u05DC\u05D5\u05DD"},
                    Script{"EmojiOutsideTheBasicPlane", "Smile \U0001F600"},
                    Script{"CombiningMarks", "Cafe\u0301 n\u0303"},
                    Script{"FullWidthLetters", "\uFF26\uFF55\uFF4C\uFF4C\uFF37\uFF49\uFF44\uFF54\uFF48"}),
    [](const testing::TestParamInfo<Script>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace mkpackage_test
