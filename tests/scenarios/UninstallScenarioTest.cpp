/*
 * Installs a small demo package on a simulated machine, runs the uninstaller it leaves behind and
 * compares transcript, registry, file tree and log with what is expected. The fixture writes the
 * package and the setup program first; the tests then chain install() and uninstall(). Both set
 * settings.programFile, so the last one called decides what a bare runWith() starts. Files and
 * registry last from one run to the next within a test, so a later run meets what an earlier one
 * left. Snapshots from allEntries() depend on their moment: a log or folder added afterwards shows
 * up in the comparison.
 */
#include "UninstallScenario.h"

#include "app/Version.h"

#include <algorithm>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

TEST_F(UninstallScenario, InstallRegistersTheProgramAndCopiesItselfAsTheUninstaller)
{
    install("/S /LOG=C:\\setup.log");

    // The copy is compared byte for byte with the program that ran, not just looked for by name.
    EXPECT_EQ(readFile(Uninstaller), SetupBytes);
    // ElementsAreArray matches the whole list in order, so a missing value or an extra one fails
    // as well.
    EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));
    const Lines events = logEvents("C:\\setup.log");
    EXPECT_THAT(events, Contains("File written: " + Uninstaller + " (1536 bytes)"));
    // The same 6 as in the EstimatedSize line of DemoEntryLines, here as the log words it.
    EXPECT_THAT(events, Contains("Registry value set: HKCU\\" + UninstallKey + " EstimatedSize = 6"));
    // Registered after the list is saved, before the closing messages.
    const auto saved =
        std::find(events.begin(), events.end(), "File written: " + InstallFolder + "config.txt (108 bytes)");
    const auto copied = std::find(events.begin(), events.end(), "File written: " + Uninstaller + " (1536 bytes)");
    const auto closing =
        std::find(events.begin(), events.end(), "Message: Demo Writer has been successfully created ! ");
    // Iterators into one vector compare by position. A saved or copied line that is missing gives
    // end(), which is less than nothing, and so fails its comparison.
    EXPECT_TRUE(saved < copied && copied < closing);
}

TEST_F(UninstallScenario, UninstallThroughItsBoxesLeavesTheMachineAsBefore)
{
    // Before the first run the hive holds what the machine is set up with.
    const Lines registryBefore{ProgramsLine};
    // The uninstaller answers to its name in any letter case.
    for (const std::string& program : {Uninstaller, InstallFolder + "UNINSTALL.EXE"}) {
        SCOPED_TRACE(program);
        // Taken anew in each round, before the install, so the second spelling is judged against
        // the state the first round left.
        const std::set<std::string> entriesBefore = allEntries();
        install();
        // Guards the comparison at the end of the round: an install that wrote nothing would make
        // it pass without proving anything.
        ASSERT_NE(allEntries(), entriesBefore);

        // The script answers two boxes in turn, the question and the closing message; each answer
        // appears in the transcript after "> ".
        const Session session = uninstall("", {"yes", "ok"}, program);

        // The uninstaller's file is reported in the spelling it was started with, while its folder
        // appears as the installer wrote it.
        EXPECT_THAT(session.transcript,
                    ElementsAreArray(Lines{
                        confirm("Are you sure you wish to remove Demo Writer and all of its components ?"),
                        "> yes",
                        info("Demo Writer has been successfully removed ! "),
                        "> ok",
                        "exit 0",
                        "removed after exit " + program,
                        "removed after exit " + InstallFolder,
                    }));
        EXPECT_EQ(allEntries(), entriesBefore);
        // The Programs line belongs to the machine and not to the product, so it has to outlive
        // the uninstall.
        EXPECT_EQ(registryLines(), registryBefore);
    }
}

// A single-file setup leaves an uninstaller without its package, which still removes it all.
TEST_F(UninstallScenario, ASingleFileSetupsUninstallerIsTheProgramAloneAndRemovesItAll)
{
    // Taken before the download folder is made, which is why that folder and its file are taken
    // out again before the final comparison.
    const std::set<std::string> entriesBefore = allEntries();
    const Package package = demoPackage();
    const std::string singleFile = "C:\\Downloads\\setup.exe";
    makeFolder("C:\\Downloads");
    // The program carries the package inside itself and a signature around both, so no list or
    // data file lies beside it.
    writeFile(singleFile,
              synthetic::signedWith(synthetic::withPackage(SetupBytes, package.configText(), package.data)));
    // Set by hand, because install() would point programFile back at the setup program in C:\pkg.
    settings.programFile = singleFile;
    ASSERT_THAT(runWith("/S").transcript, ElementsAre("exit 0"));
    // The copy equals the bare program: neither the package nor the signature went along. The
    // uninstaller must therefore work from the saved list in its folder.
    EXPECT_EQ(readFile(Uninstaller), SetupBytes);

    const Session session = uninstall("/S");

    EXPECT_THAT(session.transcript, ElementsAreArray(Lines{"exit 0"} + RemovedAfterExit));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
    std::set<std::string> entriesAfter = allEntries();
    entriesAfter.erase("C:\\Downloads");
    entriesAfter.erase(singleFile);
    EXPECT_EQ(entriesAfter, entriesBefore);
}

TEST_F(UninstallScenario, SilentUninstallRemovesEverythingAndLogsEachStep)
{
    install();
    // Made after the install, so the record does not know it. It keeps the group folder from being
    // empty, while the shortcuts beside it still go.
    makeFolder("C:\\Programs\\Demo Writer\\Extras");

    // The log lies outside the install folder; inside, it would be one more foreign file that
    // keeps the folder.
    const Session session = uninstall("/S /LOG=C:\\uninstall.log");

    EXPECT_THAT(session.transcript, ElementsAreArray(Lines{"exit 0"} + RemovedAfterExit));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
    // The group holds a folder that the install did not make, so it stays.
    EXPECT_THAT(entriesUnder("C:\\Programs\\"),
                ElementsAre("C:\\Programs\\Demo Writer", "C:\\Programs\\Demo Writer\\Extras"));
    // The full list pins the order: packed files, shortcuts, the uninstaller's own removal
    // arranged for after the exit, the registry key, and the record last. A run that stops on the
    // way thus still has config.txt to start from again. The closing message is logged although a
    // silent run shows no box.
    EXPECT_THAT(logEvents("C:\\uninstall.log"), ElementsAreArray(Lines{
                                                    "Command line: /S /LOG=C:\\uninstall.log",
                                                    std::string("Program version: ") + setup::ProgramVersion,
                                                    "Confirmation: accepted by running silently",
                                                    "File removed: " + InstallFolder + "demo.exe",
                                                    "File removed: " + InstallFolder + "readme.txt",
                                                    "File removed: C:\\Programs\\Demo Writer\\demo.lnk",
                                                    "File removed: C:\\Programs\\Demo Writer\\readme.lnk",
                                                    "Removed once the program has ended: " + Uninstaller,
                                                    "Registry key removed: HKCU\\" + UninstallKey,
                                                    "File removed: " + InstallFolder + "config.txt",
                                                    "Message: Demo Writer has been successfully removed ! ",
                                                    "Result: exit code 0 (removed)",
                                                }));
}

TEST_F(UninstallScenario, UserFilesInTheFolderSurviveAndKeepIt)
{
    install();
    // Written after the install and named in no record, so the uninstaller has no claim to it.
    writeFile(InstallFolder + "notes.txt", "mine");

    const Session session = uninstall("", {"yes", "ok"});

    // The kept folder is told in the closing box and is no failure: the exit code stays 0. Just
    // the uninstaller's file is removed after the exit, with no line for the folder.
    EXPECT_THAT(session.transcript,
                ElementsAreArray(Lines{
                    confirm("Are you sure you wish to remove Demo Writer and all of its components ?"),
                    "> yes",
                    info("Demo Writer has been successfully removed ! "),
                    "The folder " + InstallFolder + " was kept because it holds other files . ",
                    "> ok",
                    "exit 0",
                    "removed after exit " + Uninstaller,
                }));
    // The record is gone too; a foreign file keeps the folder, not the installation.
    EXPECT_THAT(entriesUnder(InstallFolder), ElementsAre(InstallFolder + "notes.txt"));
    EXPECT_EQ(readFile(InstallFolder + "notes.txt"), "mine");
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

TEST_F(UninstallScenario, UnderAnotherNameTheUninstallerIsRemovedAtOnce)
{
    install();
    const std::string renamed = InstallFolder + "remover.exe";
    writeFile(renamed, SetupBytes);

    // The name uninstall.exe starts an uninstall by itself; under another name the switch has to
    // ask for it.
    const Session session = uninstall("/UNINSTALL /S", {}, renamed);

    // The running program is remover.exe, so uninstall.exe is not in use and can go during the
    // run. That is why no "removed after exit" line follows.
    EXPECT_THAT(session.transcript, ElementsAre("exit 0"));
    // The renamed copy is a file the record does not name, so it stays and keeps the folder.
    EXPECT_THAT(entriesUnder(InstallFolder), ElementsAre(renamed));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

TEST_F(UninstallScenario, AnsweringNoRemovesNothingAndEndsWithTwo)
{
    install();
    const std::set<std::string> installed = allEntries();

    const Session session = uninstall("", {"no"});

    // Refusing ends the run at once: no second box follows, and exit code 2 tells a refusal from
    // an error (1) and an incomplete removal (4).
    EXPECT_THAT(session.transcript,
                ElementsAre(confirm("Are you sure you wish to remove Demo Writer and all of its components ?"), "> no",
                            "exit 2"));
    EXPECT_EQ(allEntries(), installed);
    EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));
}

TEST_F(UninstallScenario, AFileThatCannotBeRemovedIsListedAndKeepsTheRecord)
{
    install();
    // The host file's missing write permission plays the part of the read-only attribute on the
    // simulated machine.
    std::filesystem::permissions(hostPath(InstallFolder + "readme.txt"), std::filesystem::perms::owner_read);

    const Session session = uninstall("/VERYSILENT /LOG=C:\\uninstall.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    // demo.exe went although readme.txt could not: one failure does not stop the other files. The
    // record and the uninstaller stay so that a second run is possible.
    EXPECT_THAT(entriesUnder(InstallFolder),
                ElementsAre(InstallFolder + "config.txt", InstallFolder + "readme.txt", Uninstaller));
    EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));
    const Lines events = logEvents("C:\\uninstall.log");
    // The message's lines are lines of the log, each with its time stamp; they say why the file
    // stayed and what to do about it.
    const auto message = std::find(events.begin(), events.end(),
                                   "Message: Demo Writer could not be removed completely . These could not be removed :");
    // ASSERT rather than EXPECT, since stepping on from end() would be undefined. The distance
    // check below does the same for the two lines after the message.
    ASSERT_NE(message, events.end());
    ASSERT_GE(std::distance(message, events.end()), 3);
    EXPECT_EQ(*std::next(message), InstallFolder + "readme.txt (File access denied: the file is read-only)");
    EXPECT_EQ(*std::next(message, 2),
              "Clear the read-only attribute of the files marked read-only and start the uninstaller again .");
    EXPECT_EQ(events.back(), "Result: exit code 4 (something could not be removed)");

    // Once the file can go, the uninstaller finishes the job.
    std::filesystem::permissions(hostPath(InstallFolder + "readme.txt"), std::filesystem::perms::owner_all);
    // The second run meets a record that still names demo.exe, already removed by the first; a
    // file that is gone does not count as a failure.
    EXPECT_THAT(uninstall("/S").transcript, ElementsAreArray(Lines{"exit 0"} + RemovedAfterExit));
    EXPECT_THAT(entriesUnder(InstallFolder), IsEmpty());
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

// Lines of a saved list rewritten to lead outside the install folder.
TEST_F(UninstallScenario, ATamperedRecordRemovesNothing)
{
    writeFile("C:\\victim.txt", "keep me");
    const struct {
        std::size_t line;
        const char* text;
    } tampering[] = {
        {8, "..\\..\\victim.txt"}, {8, "C:\\victim.txt"}, {10, "\\victim.txt"}, {8, "..\\.."}, {3, "..\\.."},
        {4, "..\\..\\x.exe"},      {1, "..\\"},           {1, "Elsewhere\\"},   {7, "3"},      {7, "two"},
        // Names that the installer never leaves: the uninstaller, the record, the folder record.
        {8, "Uninstall.exe"}, {10, "CONFIG.TXT"}, {8, "Uninstall-Folders.txt"},
        // Tables that the installer refuses: one path twice, a file where a folder is needed, a
        // folder entry with a size.
        {8, "README.TXT"}, {8, "readme.txt\\x"}, {10, "docs\\"}, {4, "sub\\..\\..\\x.exe"},
    };
    // One install serves all the cases, because a refused run must leave it whole for the next.
    install();
    const std::string saved = readFile(InstallFolder + "config.txt");
    for (const auto& t : tampering) {
        SCOPED_TRACE(std::to_string(t.line) + ": " + t.text);
        // Starts from a fresh package each time, so exactly one line differs and the refusal can
        // be put down to it.
        Package tampered = demoPackage();
        tampered.line(t.line) = t.text;
        // Overwrites the saved list in the install folder. This also brings installdat.dat, which
        // an install does not leave there, so it is deleted again.
        writePackage(tampered, "C:\\Program files\\DemoWriter");
        std::filesystem::remove(hostPath(InstallFolder + "installdat.dat"));
        const std::set<std::string> before = allEntries();

        const Session session = uninstall("/S /LOG=C:\\tampered.log");

        EXPECT_THAT(session.transcript, ElementsAre("exit 1"));
        // The text after "is damaged: " differs from case to case, so the match stops before it.
        EXPECT_THAT(logEvents("C:\\tampered.log"), Contains(HasSubstr("Error: The record of the installation, " +
                                                                      InstallFolder + "config.txt, is damaged: ")));
        // The log is younger than the snapshot and would spoil the comparison below.
        std::filesystem::remove(hostPath("C:\\tampered.log"));
        EXPECT_EQ(allEntries(), before);
        EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));
    }
    EXPECT_EQ(readFile("C:\\victim.txt"), "keep me");
}

TEST_F(UninstallScenario, NoRecordGivesAClearMessageAndExitOne)
{
    makeFolder("C:\\Apps");
    // An uninstaller alone in a folder, with no config.txt beside it.
    writeFile("C:\\Apps\\uninstall.exe", SetupBytes);

    EXPECT_THAT(uninstall("", {"ok"}, "C:\\Apps\\uninstall.exe").transcript,
                ElementsAre(error("No installation was found in C:\\Apps\\: C:\\Apps\\config.txt cannot be read (File "
                                  "not found)."),
                            "> ok", "exit 1"));
    // Silent, the same failure shows no box and keeps its exit code.
    EXPECT_THAT(uninstall("/S", {}, "C:\\Apps\\uninstall.exe").transcript, ElementsAre("exit 1"));
    // A directory is for installing; the uninstaller refuses it before it looks for anything.
    EXPECT_THAT(uninstall("/DIR=C:\\Apps", {"ok"}, "C:\\Apps\\uninstall.exe").transcript,
                ElementsAre(error("/DIR and /D choose where to install; an uninstall takes none."), "> ok", "exit 1"));
    // The installer's own folder holds the package's list, which names no folder of its own there.
    EXPECT_THAT(uninstall("/UNINSTALL /S", {}, SetupProgram).transcript, ElementsAre("exit 1"));
    // Being refused must not cost the package its own list or program.
    EXPECT_TRUE(exists("C:\\pkg\\config.txt"));
    EXPECT_TRUE(exists(SetupProgram));
}

TEST_F(UninstallScenario, ReinstallUpdatesItsOneEntryAndAnotherFolderGetsItsOwn)
{
    install();
    // Moves the date from 17 to 20 May, so the one value expected to change is InstallDate, from
    // 20240517 to 20240520.
    settings.clock.day = 20;
    install();
    Lines expected = Lines{ProgramsLine} + DemoEntryLines;
    std::replace(expected.begin(), expected.end(), UninstallKey + "\tInstallDate\tsz\t20240517",
                 UninstallKey + "\tInstallDate\tsz\t20240520");
    EXPECT_THAT(registryLines(), ElementsAreArray(expected));

    mapDrive('D', 50000000);
    makeFolder("D:\\Apps");
    // The package's own folder name is added to the chosen directory, giving D:\Apps\DemoWriter\.
    install("/S /DIR=D:\\Apps");
    const Lines lines = registryLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                // rfind with position 0 tests for a prefix. The key ends
                                // differently from UninstallKey though the product is the same, so
                                // the folder takes part in naming it.
                                return line.rfind(
                                           "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TaviroSetup-"
                                           "af23e4b5b9ae51c9\tInstallLocation\tsz\tD:\\Apps\\DemoWriter\\",
                                           0) == 0;
                            }),
              1);
    // One Programs line and nine values make 10; the second entry adds nine more, 19 in all.
    EXPECT_EQ(lines.size(), expected.size() + DemoEntryLines.size());
}

// Refused before anything is written, as a table that takes one of the install folder's own names.
TEST_F(UninstallScenario, APackedFileInTheUninstallersPlaceIsRefused)
{
    Package package = makePackage({{"readme.txt", 10}, {"Uninstall.EXE", 10}});
    writePackage(package);

    const Session session = runWith("/S /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    EXPECT_THAT(logEvents("C:\\setup.log"),
                Contains("Error: config.txt of Demo Writer is damaged: line 11 names 'Uninstall.EXE', which stands "
                         "where the installer writes uninstall.exe, its uninstaller, once the files are in. Please "
                         "obtain the package again."));
    // readme.txt comes first in the table and is harmless, so its absence shows that the refusal
    // precedes all copying.
    EXPECT_FALSE(exists(InstallFolder + "readme.txt"));
    EXPECT_FALSE(exists(InstallFolder + "Uninstall.EXE"));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

TEST_F(UninstallScenario, WithoutAProgramFileNothingIsRegistered)
{
    settings.programFile.clear();
    // Called directly, as install() would set programFile again. With no program to copy, the
    // install itself still succeeds.
    EXPECT_THAT(runWith("/S").transcript, ElementsAre("exit 0"));

    EXPECT_FALSE(exists(Uninstaller));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

TEST_F(UninstallScenario, ARegistrationThatFailsIsAnErrorOfTheRun)
{
    // A folder where the uninstaller's copy must go.
    makeFolder(InstallFolder + "uninstall.exe");

    // install() asserts exit code 0, so a run meant to fail goes through runWith().
    const Session session = runWith("/S /LOG=C:\\setup.log");

    EXPECT_THAT(session.transcript, ElementsAre("exit 4"));
    const Lines events = logEvents("C:\\setup.log");
    EXPECT_THAT(events, Contains("Error: File access denied"));
    // The success message belongs after the registration and must not appear once that has failed.
    EXPECT_THAT(events, Not(Contains(HasSubstr("Message: "))));
    // The copy comes before the entry, so a failed copy leaves no entry pointing at a missing
    // uninstaller.
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

}  // namespace
}  // namespace scenario
