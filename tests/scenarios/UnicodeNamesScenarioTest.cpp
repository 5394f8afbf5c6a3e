#include "UninstallScenario.h"

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

const std::string AccentedFolder = "C:\\Program files\\Ärger\\";

// The demo package named "Ärger Writer", installed into "Ärger\" under the group "Ärger", its
// lines marked as UTF-8 after the table.
Package accentedPackage(const std::string& programName = "Ärger Writer")
{
    Package package = demoPackage();
    package.line(0) = programName;
    package.line(1) = "Ärger\\";
    package.line(3) = "Ärger";
    package.line(12) = "#taviro-utf8";
    return package;
}

Lines displayNames(const Lines& registry)
{
    Lines names;
    for (const std::string& line : registry)
        if (line.find("\tDisplayName\t") != std::string::npos)
            names.push_back(line.substr(line.rfind('\t') + 1));
    return names;
}

// Windows takes "Ä" and "ä" for one letter in a name, as it takes "A" and "a": the program's
// name in other letter case is the same product, which reinstalls over its one entry.
TEST_F(UninstallScenario, AProgramNameInOtherLetterCaseIsTheSameProduct)
{
    writePackage(accentedPackage());
    install();
    writePackage(accentedPackage("äRGER wRITER"));
    install();

    EXPECT_THAT(displayNames(registryLines()), ElementsAre("äRGER wRITER"));
    EXPECT_THAT(uninstall("/S", {}, AccentedFolder + "uninstall.exe").transcript, Contains("exit 0"));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

// The uninstaller started through its folder's name in other letter case finds the folder its
// record names.
TEST_F(UninstallScenario, AnUninstallerStartedThroughTheFolderInOtherCaseRemovesTheInstall)
{
    writePackage(accentedPackage());
    install();
    const std::string program = "c:\\PROGRAM FILES\\äRGER\\UNINSTALL.EXE";

    EXPECT_THAT(uninstall("/S", {}, program).transcript,
                ElementsAre("exit 0", "removed after exit " + program,
                            "removed after exit " + program.substr(0, program.rfind('\\') + 1)));
    EXPECT_FALSE(exists(AccentedFolder));
    EXPECT_FALSE(exists("C:\\Programs\\Ärger"));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

}  // namespace
}  // namespace scenario
