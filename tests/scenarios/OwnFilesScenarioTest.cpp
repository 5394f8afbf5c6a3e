#include "ScenarioTest.h"
#include "SyntheticProgram.h"

namespace scenario {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

// A Windows program that carries no package: the installer reads its own file at start-up.
const std::string ProgramBytes = synthetic::program();

// A package whose second file may land on one of the package's own files, the data file in
// C:\pkg or the program file C:\pkg\setup.exe, when installed into C:\pkg itself.
struct OwnFileCase {
    const char* what;
    std::string packedName;
    std::string installFolder;  // line 1
    Lines choice;               // what the user does in the install-directory window
    bool programFilesAppIsPkg;  // C:\Program files\App is a link to C:\pkg, as a junction would be
    std::string refusedPath;    // as the error names it; empty when the install goes through
};

void PrintTo(const OwnFileCase& c, std::ostream* out)
{
    *out << c.what;
}

class OwnFiles : public ScenarioTest, public ::testing::WithParamInterface<OwnFileCase> {};

TEST_P(OwnFiles, AreNeverWrittenWhateverSpellingReachesThem)
{
    const OwnFileCase& c = GetParam();
    Package package = makePackage({{"readme.txt", 5}, {c.packedName, 10}});
    package.line(1) = c.installFolder;
    writePackage(package);
    writeFile("C:\\pkg\\setup.exe", ProgramBytes);
    settings.programFile = "C:\\pkg\\setup.exe";
    if (c.programFilesAppIsPkg)
        fs::create_directory_symlink("../pkg", hostPath("C:\\Program files") / "App");

    const Lines answers = c.refusedPath.empty() ? Lines{"ok", "ok"} : Lines{"ok"};
    const Session session = run(Lines{"click Formx.Go", "click ULAform.Agree"} + c.choice +
                                Lines{"click InstallDirectory.Continue"} + answers);

    EXPECT_EQ(readFile("C:\\pkg\\installdat.dat"), package.data);
    if (c.refusedPath.empty()) {
        EXPECT_EQ(session.transcript.back(), "exit 0");
        return;
    }
    EXPECT_EQ(readFile("C:\\pkg\\setup.exe"), ProgramBytes);
    EXPECT_THAT(
        between(session.transcript, "show Gaugeform", "> ok"),
        ElementsAreArray(Lines{"show Gaugeform", "progress Gaugeform.Progress 50", "text Gaugeform.Working highspeed",
                               error("Cannot create file " + c.refusedPath + ".")}));
    EXPECT_EQ(session.transcript.back(), "idle Formx");
}

// "C:\" as the directory list shows it and an existing folder give "C:\" "\" and the folder.
const Lines AtTheRoot{"dir C:\\"};

INSTANTIATE_TEST_SUITE_P(
    ScenarioTest, OwnFiles,
    ::testing::Values(OwnFileCase{"DataFile", "installdat.dat", "pkg\\", AtTheRoot, false, "C:\\\\pkg\\installdat.dat"},
                      OwnFileCase{"DataFileInOtherCase", "INSTALLDAT.Dat", "PKG\\", AtTheRoot, false,
                                  "C:\\\\PKG\\INSTALLDAT.Dat"},
                      OwnFileCase{"DataFileThroughALinkedFolder",
                                  "installdat.dat",
                                  "App\\",
                                  {},
                                  true,
                                  "C:\\Program files\\App\\installdat.dat"},
                      OwnFileCase{"ProgramFile", "Setup.EXE", "pkg\\", AtTheRoot, false, "C:\\\\pkg\\Setup.EXE"},
                      OwnFileCase{"SameNamesElsewhere", "setup.exe", "DemoWriter\\", {}, false, ""}));

}  // namespace
}  // namespace scenario
