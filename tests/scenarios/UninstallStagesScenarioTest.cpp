/*
 * Checks runs that cannot finish in one go and folders that are already taken. The first two tests
 * block one late step, expect exit code 4 with the record, uninstaller and entry still there, then
 * lift the obstacle and let a second run finish. The last one installs over an existing product,
 * which depends on the name in the saved list. Each step builds on the files and registry left by
 * the run before it.
 */
#include "UninstallScenario.h"

#include <filesystem>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A late failure leaves the record, the uninstaller and the entry, and a second run finishes.
TEST_F(UninstallScenario, AnUninstallThatStopsLateIsFinishedBySecondRun)
{
    install();
    const std::string extras = UninstallKey + "\\Extras";
    // Applied when the next run starts, so the value lands in a subkey of the entry that the
    // install has just made.
    settings.registry = {{extras, "", "Note", std::string("added by the program")}};
    // The uninstaller removes itself through a copy in this folder; without it that step fails
    // after the packed files have gone.
    std::filesystem::remove(hostPath(settings.temporaryDirectory));

    const Session first = uninstall("", {"yes", "ok"});

    EXPECT_THAT(first.transcript,
                ElementsAre(confirm("Are you sure you wish to remove Demo Writer and all of its components ?"), "> yes",
                            info("Demo Writer could not be removed completely . These could not be removed :"),
                            Uninstaller + " (it cannot remove itself: the temporary folder C:\\TEMP\\ does not exist)",
                            "Make sure that the temporary folder C:\\TEMP\\ exists and can be written to and start "
                            "the uninstaller again .",
                            "> ok", "exit 4"));
    // The packed files are gone already. What is left is just what a second start needs.
    EXPECT_THAT(entriesUnder(InstallFolder), ElementsAre(InstallFolder + "config.txt", Uninstaller));
    EXPECT_THAT(registryLines(), Contains(UninstallKey + "\tDisplayName\tsz\tDemo Writer"));

    // Otherwise the second run would be given the Extras value once more.
    settings.registry.clear();
    makeFolder(settings.temporaryDirectory);
    const Session second = uninstall("/S");

    EXPECT_THAT(second.transcript, ElementsAreArray(Lines{"exit 0"} + RemovedAfterExit));
    EXPECT_FALSE(exists(InstallFolder));
    // The subkey that the install did not make has gone along with the entry.
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

// A read-only record would fail after the entry has gone; it stops the run before.
TEST_F(UninstallScenario, AReadOnlyRecordStopsTheRunBeforeTheEntryGoes)
{
    install();
    std::filesystem::permissions(hostPath(InstallFolder + "config.txt"), std::filesystem::perms::owner_read);

    EXPECT_THAT(uninstall("/S /LOG=C:\\uninstall.log").transcript, ElementsAre("exit 4"));
    // The message's lines are lines of the log, each with its time stamp.
    const Lines events = logEvents("C:\\uninstall.log");
    // The range takes the three lines before the last one, leaving out the closing result line.
    EXPECT_THAT(Lines(events.end() - 4, events.end() - 1),
                ElementsAre("Message: Demo Writer could not be removed completely . These could not be removed :",
                            InstallFolder + "config.txt (File access denied: the file is read-only)",
                            "Clear the read-only attribute of the files marked read-only and start the uninstaller "
                            "again ."));
    // The packed files went before the record was found to be read-only, so the run stops between
    // the files and the registry key.
    EXPECT_THAT(entriesUnder(InstallFolder), ElementsAre(InstallFolder + "config.txt", Uninstaller));
    EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));

    std::filesystem::permissions(hostPath(InstallFolder + "config.txt"), std::filesystem::perms::owner_all);
    EXPECT_THAT(uninstall("/S").transcript, ElementsAreArray(Lines{"exit 0"} + RemovedAfterExit));
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

// One install folder holds one product; the same product still reinstalls there.
TEST_F(UninstallScenario, ASecondProductIsRefusedInAnOccupiedFolder)
{
    install();
    const std::set<std::string> installed = allEntries();
    // Differs from the installed package in its name alone, so both want the same install folder.
    Package other = demoPackage();
    other.line(0) = "Other Writer";
    writePackage(other);
    const std::string refusal = "The folder " + InstallFolder +
                                " holds Demo Writer already, so Other Writer cannot be installed into it . Please "
                                "choose another directory, or remove Demo Writer first .";

    EXPECT_THAT(runWith("/S /LOG=C:\\setup.log").transcript, ElementsAre("exit 4"));
    EXPECT_THAT(logEvents("C:\\setup.log"), Contains("Error: " + refusal));
    // Removed so that it does not count as a new file in the comparison below.
    std::filesystem::remove(hostPath("C:\\setup.log"));
    // With boxes, the refusal comes after the directory page, and the transcript ends idle without
    // an exit line: the wizard stays open for another choice.
    EXPECT_THAT(after(run(GoAgreeContinue + Lines{"ok"}).transcript, "hide InstallDirectory"),
                ElementsAre(error(refusal), "> ok", "idle Formx"));
    auto now = allEntries();
    now.erase("C:\\pkg\\config.txt");
    auto expected = installed;
    expected.erase("C:\\pkg\\config.txt");
    EXPECT_EQ(now, expected);
    // Compares the content, since the file would also exist if the other product had overwritten
    // it.
    EXPECT_EQ(readFile(InstallFolder + "config.txt"), demoPackage().configText());
    EXPECT_THAT(registryLines(), ElementsAreArray(Lines{ProgramsLine} + DemoEntryLines));

    // Letter case does not make another product: install() asserts exit code 0 both for this
    // spelling and for the first one again.
    Package renamedCase = demoPackage();
    renamedCase.line(0) = "DEMO WRITER";
    writePackage(renamedCase);
    install();
    writePackage(demoPackage());
    install();
    EXPECT_THAT(uninstall("/S").transcript, ElementsAreArray(Lines{"exit 0"} + RemovedAfterExit));
    // One uninstall clears the registry, so the differently spelled installs shared a single
    // entry.
    EXPECT_THAT(registryLines(), ElementsAre(ProgramsLine));
}

}  // namespace
}  // namespace scenario
