#include "Repeated.h"
#include "UninstallScenario.h"

#include <string>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// A directory of 123 UTF-16 code units (246 bytes) and an install folder in it of 80 Chinese
// characters: the install folder's path takes 205 units, leaving 54 to a file's name. Each name
// stays within the 255 bytes that the simulated machine's host holds in a name.
const std::string Directory = "C:\\" + repeated("я", 120);
const std::string FolderName = repeated("中", 80);
const std::string DeepInstallFolder = Directory + "\\" + FolderName + "\\";

struct FileName {
    const char* what;
    std::string name;
    bool fits;
};

void PrintTo(const FileName& file, std::ostream* out)
{
    *out << file.what;
}

// Windows counts a path in UTF-16 code units: one for each letter here but the emoji, which
// take two. Every one of these paths is far longer than 259 bytes.
const FileName fileNames[] = {
    {"accented letters to the limit", repeated("ü", 50) + ".txt", true},
    {"accented letters one over", repeated("ü", 51) + ".txt", false},
    {"Hebrew and Greek to the limit", "שלום" + repeated("λ", 46) + ".txt", true},
    {"emoji to the limit", repeated("😀", 25) + ".txt", true},
    {"emoji one over", repeated("😀", 25) + "a.txt", false},
};

class PathLengthScenario : public UninstallScenario, public ::testing::WithParamInterface<FileName> {
protected:
    PathLengthScenario()
    {
        makeFolder(Directory);
        Package package = demoPackage();
        package.line(1) = FolderName + "\\";
        package.line(5) = "";
        package.line(10) = GetParam().name;
        package.line(12) = "#taviro-utf8";
        writePackage(package);
    }
};

TEST_P(PathLengthScenario, APackageIsRefusedBeforeAnythingIsWrittenWhenAPathWouldBeTooLong)
{
    const std::set<std::string> before = allEntries();

    const Session session = runWith("/S /DIR=\"" + Directory + "\" /LOG=C:\\setup.log");

    if (GetParam().fits) {
        EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
        EXPECT_TRUE(exists(DeepInstallFolder + GetParam().name));
        return;
    }
    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    EXPECT_THAT(logEvents("C:\\setup.log"),
                Contains("Error: I/O error 206: the path " + DeepInstallFolder + GetParam().name + " is too long"));
    std::set<std::string> after = allEntries();
    after.erase("C:\\setup.log");
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Names, PathLengthScenario, ::testing::ValuesIn(fileNames));

// The uninstaller's copy is the last file the run makes, and its name the longest: in an install
// folder of 248 units that is there already, every packed file and the saved list fit, and
// "uninstall.exe" takes the path to 261. Without a program file to copy there is no uninstaller
// to measure, and the same package installs.
TEST_F(UninstallScenario, TheUninstallersPathIsMeasuredWhenThereIsOneToCopy)
{
    const std::string folder = std::string(230, 'f');
    const std::string installFolder = "C:\\Program files\\" + folder + "\\";
    makeFolder(installFolder);
    Package package = demoPackage();
    package.line(1) = folder + "\\";
    writePackage(package);
    const std::set<std::string> before = allEntries();

    EXPECT_THAT(runWith("/S /LOG=C:\\setup.log").transcript, ElementsAre("exit 4"));
    EXPECT_THAT(logEvents("C:\\setup.log"),
                Contains("Error: I/O error 206: the path " + installFolder + "uninstall.exe is too long"));
    std::set<std::string> after = allEntries();
    after.erase("C:\\setup.log");
    EXPECT_EQ(after, before);

    settings.programFile.clear();
    EXPECT_THAT(runWith("/S").transcript, ElementsAre("exit 0"));
    EXPECT_TRUE(exists(installFolder + "config.txt"));
}

}  // namespace
}  // namespace scenario
