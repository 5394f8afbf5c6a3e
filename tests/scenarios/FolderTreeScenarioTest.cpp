/*
 * Installs a package with nested folders and follows what the uninstaller later removes, keeps or
 * refuses. The link between the two runs is uninstall-folders.txt, in which the install records
 * the folders it created and from which the removal knows which ones may go. The tests vary what
 * surrounds that record: a user's file added later, a folder that existed earlier, a record that
 * was altered, and a file standing where a folder is needed. Each install needs the package
 * written first, which the fixture's constructor does for its own tests.
 */
#include "UninstallScenario.h"

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A tree of three levels, an empty folder and a shortcut into bin\, as a publisher packs an
// application.
Package treePackage()
{
    // The entry "cache\" with size 0 is a folder without files. It still counts as an entry, so
    // readme.txt is the fourth one for bytesOf().
    Package package = makePackage({{"bin\\app.exe", 1500},
                                   {"bin\\plugins\\imageformats\\qjpeg.dll", 700},
                                   {"cache\\", 0},
                                   {"docs\\readme.txt", 300}});
    package.line(4) = "bin\\app.exe";
    return package;
}

class FolderTree : public UninstallScenario {
protected:
    FolderTree() { writePackage(treePackage()); }
};

TEST_F(FolderTree, InstallsTheTreeAndRemovesItLeavingOnlyTheFolderThatHoldsAUsersFile)
{
    const Package package = treePackage();
    install();

    // The set is exact: besides the package's entries it holds the three files the installer
    // writes for itself, and no partial file may be left over.
    EXPECT_EQ(entriesUnder(InstallFolder), (std::set<std::string>{
                                               InstallFolder + "bin",
                                               InstallFolder + "bin\\app.exe",
                                               InstallFolder + "bin\\plugins",
                                               InstallFolder + "bin\\plugins\\imageformats",
                                               InstallFolder + "bin\\plugins\\imageformats\\qjpeg.dll",
                                               InstallFolder + "cache",
                                               InstallFolder + "config.txt",
                                               InstallFolder + "docs",
                                               InstallFolder + "docs\\readme.txt",
                                               InstallFolder + "uninstall-folders.txt",
                                               InstallFolder + "uninstall.exe",
                                           }));
    EXPECT_EQ(readFile(InstallFolder + "bin\\app.exe"), package.bytesOf(1));
    EXPECT_EQ(readFile(InstallFolder + "bin\\plugins\\imageformats\\qjpeg.dll"), package.bytesOf(2));
    EXPECT_EQ(readFile(InstallFolder + "docs\\readme.txt"), package.bytesOf(4));
    // Folders are recorded relative to the install folder, parents before children, including
    // those that are only implied by a file's path. Each line ends in CR LF, the last one too.
    EXPECT_EQ(readFile(InstallFolder + "uninstall-folders.txt"),
              "bin\r\nbin\\plugins\r\nbin\\plugins\\imageformats\r\ncache\r\ndocs\r\n");
    // The shortcut is named after the target's file name without its folder or extension, and its
    // working directory is the folder of the program, bin\, not the install folder.
    EXPECT_EQ(readFile("C:\\Programs\\Demo Writer\\app.lnk"),
              "target=" + InstallFolder + "bin\\app.exe\narguments=\nworkdir=" + InstallFolder + "bin\\\n");

    // This one file must keep plugins, bin and the install folder alive, while the emptied
    // imageformats beside it still goes.
    writeFile(InstallFolder + "bin\\plugins\\settings.ini", "the user's");
    const Session session = uninstall("/S /LOG=C:\\uninstall.log");

    // Only the uninstaller is removed after the exit; the install folder is not listed because it
    // stays.
    EXPECT_THAT(session.transcript, ElementsAre("exit 0", "removed after exit " + Uninstaller));
    EXPECT_EQ(entriesUnder(InstallFolder), (std::set<std::string>{
                                               InstallFolder + "bin",
                                               InstallFolder + "bin\\plugins",
                                               InstallFolder + "bin\\plugins\\settings.ini",
                                           }));
    EXPECT_FALSE(exists("C:\\Programs\\Demo Writer"));
    const Lines log = logEvents("C:\\uninstall.log");
    // The log names plugins, which holds the foreign file, and the install folder, but not bin in
    // between. The start line given to between() is part of its result, the end line is not.
    EXPECT_THAT(between(log, "Message: Demo Writer has been successfully removed ! ", "Result: exit code 0 (removed)"),
                ElementsAre("Message: Demo Writer has been successfully removed ! ",
                            "The folder " + InstallFolder + "bin\\plugins\\ was kept because it holds other files . ",
                            "The folder " + InstallFolder + " was kept because it holds other files . "));
}

// Only the folders the install made go: one that was there before stays, even when empty.
TEST_F(FolderTree, AFolderThatWasThereBeforeTheInstallStays)
{
    // Must precede the install: the installer then finds docs in place and leaves it out of its
    // record, unlike the other four folders.
    makeFolder(InstallFolder + "docs");
    install();
    EXPECT_EQ(readFile(InstallFolder + "uninstall-folders.txt"),
              "bin\r\nbin\\plugins\r\nbin\\plugins\\imageformats\r\ncache\r\n");

    EXPECT_THAT(uninstall("/S").transcript, ElementsAre("exit 0", "removed after exit " + Uninstaller));

    // The installed readme.txt is gone from docs, yet the empty folder remains, and with it the
    // install folder.
    EXPECT_EQ(entriesUnder(InstallFolder), (std::set<std::string>{InstallFolder + "docs"}));
}

// A folder record that names a folder the table neither names nor needs was not written by an
// install: nothing is removed.
TEST_F(FolderTree, AFolderRecordNamingAnotherFolderIsADamagedRecord)
{
    install();
    makeFolder(InstallFolder + "mine");
    // "bin" is a valid line and "mine" is not; a single wrong line is enough to refuse the whole
    // removal.
    writeFile(InstallFolder + "uninstall-folders.txt", "bin\r\nmine\r\n");
    // Taken after the record is altered, so the comparison covers the uninstaller's run alone.
    const std::set<std::string> before = allEntries();

    const Session session = uninstall("/S /LOG=C:\\uninstall.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 1"));
    EXPECT_THAT(logEvents("C:\\uninstall.log"),
                Contains("Error: The record of the installation, " + InstallFolder +
                         "uninstall-folders.txt, is damaged: it names the folder 'mine', which the package neither "
                         "names nor needs. Nothing was removed."));
    // The log is the one entry the run may add, so it is dropped before comparing. The local name
    // hides the helper after() for the rest of this test.
    std::set<std::string> after = allEntries();
    after.erase("C:\\uninstall.log");
    EXPECT_EQ(after, before);
}

// The folder a file needs is taken by a file: the system's error stops the run there.
TEST_F(ScenarioTest, AFileWhereTheTreeNeedsAFolderStopsTheRunWithTheSystemsError)
{
    writePackage(treePackage());
    makeFolder(InstallFolder);
    // The first entry, bin\app.exe, needs bin as a folder, so the run fails at the start of the
    // table.
    writeFile(InstallFolder + "bin", "a file");

    const Session session = run(GoAgreeContinue + Lines{"ok"});

    // A clash with what is already on the disk shows up only once the progress window is open,
    // unlike a fault within the table itself.
    EXPECT_THAT(after(session.transcript, "show Gaugeform"),
                ElementsAreArray(Lines{error("I/O error 183."), "> ok", "idle Formx"}));
    EXPECT_EQ(readFile(InstallFolder + "bin"), "a file");
}

}  // namespace
}  // namespace scenario
