/*
 * Checks the window in which the user picks the install directory: the free space it shows, the
 * space left after installing, and what its buttons and close box lead to. Simulated drives supply
 * the free space, the package's size lines supply the need, and the tests compare the resulting
 * transcript. Sizes are shown in thousands of bytes, with free space rounded down and the need
 * rounded up. Drives and package have to be set up before the run, since the figures are already
 * computed while the windows are created.
 */
#include "ScenarioTest.h"

#include <optional>

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

const std::string NotEnoughSpace = "Sorry , there is not enough space on this drive ";
const std::string ExitQuestion = "The installation is incomplete . Are you sure you wish to exit ?";

// The demo package needs 4 thousand bytes: 1,500 + 2,048 rounded up.
class InstallDirectoryScenario : public ScenarioTest {
protected:
    // A test that needs another package writes it over this one before it starts the run.
    InstallDirectoryScenario() { writePackage(demoPackage()); }

    // Without a value the query for the drive's free space fails, which differs from a drive that
    // reports 0 bytes.
    void setFreeSpace(char drive, std::optional<std::uint64_t> bytes)
    {
        settings.drives[drive].freeSpace = bytes;
        // Set in both directions, so that giving a value after a failing query makes the query
        // work again.
        settings.drives[drive].freeSpaceQueryFails = !bytes;
    }
};

// The expected texts are for the demo package, so the second figure is the first one less 4.
struct FreeSpaceCase {
    std::optional<std::uint64_t> bytes;  // nothing: the query fails
    std::string kilobytesFree;
    std::string kilobytesAfter;
};

class FreeSpaceFigures : public InstallDirectoryScenario, public ::testing::WithParamInterface<FreeSpaceCase> {};

TEST_P(FreeSpaceFigures, ShowWholeThousandsOfBytesAndWhatInstallingLeaves)
{
    setFreeSpace('C', GetParam().bytes);

    // An empty script ends the run at the first window. The figures are written during startup,
    // although the directory window has not been shown yet.
    const Session session = run({});

    EXPECT_THAT(session.transcript, ElementsAreArray(demoStartup(GetParam().kilobytesFree, GetParam().kilobytesAfter) +
                                                     Lines{"idle Formx"}));
}

// 1999 bytes count as 1 thousand and leave 1 - 4 = -3, so a shortage is shown as a negative
// number. A failed query shows the same figures as no free space. The last two cases lie beyond
// the signed and the unsigned 32-bit range and must not wrap around.
INSTANTIATE_TEST_SUITE_P(InstallDirectoryScenario, FreeSpaceFigures,
                         ::testing::Values(FreeSpaceCase{999, "0", "-4"}, FreeSpaceCase{1000, "1", "-3"},
                                           FreeSpaceCase{1999, "1", "-3"}, FreeSpaceCase{std::nullopt, "0", "-4"},
                                           FreeSpaceCase{2147483648u, "2147483", "2147479"},
                                           FreeSpaceCase{5000000000u, "5000000", "4999996"}));

// The sizes are texts, as they stand in the package, so that a case can hold forms such as "$800"
// or "-5".
struct NeedCase {
    std::vector<std::string> sizes;
    std::string kilobytesAfter;  // of 100,000 free
};

class SpaceNeed : public ScenarioTest, public ::testing::WithParamInterface<NeedCase> {};

// No data file is needed to look at the window, so the sizes may add up to more than a test
// could write.
TEST_P(SpaceNeed, IsTheSumOfTheSizesInThousandsRoundedUp)
{
    // The table is put together by hand: line(7) holds the number of files, and a name and a size
    // follow for each. The count must match the pairs added below. The repeated name does no harm
    // because the run never gets as far as the check of the file table.
    Package package = makePackage({});
    package.line(7) = std::to_string(GetParam().sizes.size());
    for (const std::string& size : GetParam().sizes) {
        package.lines.push_back("file.bin");
        package.lines.push_back(size);
    }
    writePackage(package);

    // The label can be read while Formx is still the open window, so no click is needed to reach
    // it.
    const Session session = run({"dump InstallDirectory.available"});

    EXPECT_THAT(after(session.transcript, "> dump InstallDirectory.available"),
                ElementsAreArray(Lines{
                    "InstallDirectory.available = " + GetParam().kilobytesAfter + " Kilobytes",
                    "idle Formx",
                }));
}

// The sizes are added first and rounded once: 1500 + 2048 = 3548 needs 4, where rounding each
// would give 2 + 3 = 5. A negative size adds nothing, so 0, -5 and 1 need 1. "$800" is read as
// hexadecimal, 2048, and needs 3. Three times 2,000,000,000 needs 6,000,000, which leaves 100,000
// - 6,000,000 = -5,900,000.
INSTANTIATE_TEST_SUITE_P(InstallDirectoryScenario, SpaceNeed,
                         ::testing::Values(NeedCase{{}, "100000"}, NeedCase{{"1500", "2048"}, "99996"},
                                           NeedCase{{"1000"}, "99999"}, NeedCase{{"1001"}, "99998"},
                                           NeedCase{{"0", "-5", "1"}, "99999"}, NeedCase{{"$800"}, "99997"},
                                           NeedCase{{"2000000000", "2000000000", "2000000000"}, "-5900000"}));

// The outcome depends on what would be left after installing, so each case pairs the free space
// with a package that needs 4 thousand or nothing.
struct ContinueCase {
    std::optional<std::uint64_t> bytes;  // nothing: the query fails
    bool filesToInstall;                 // the demo package, or one with no files
    Lines afterContinue;
};

class ContinueCheck : public InstallDirectoryScenario, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(ContinueCheck, LetsThroughOnlyWithAThousandBytesToSpare)
{
    // Replaces the demo package of the constructor, which brings the need down to 0.
    if (!GetParam().filesToInstall)
        writePackage(makePackage({}));
    setFreeSpace('C', GetParam().bytes);

    // The last "ok" has two roles: it dismisses the refusal, or it answers the first of the two
    // closing boxes.
    const Session session = run({"click Formx.Go", "click ULAform.Agree", "click InstallDirectory.Continue", "ok"});

    EXPECT_THAT(after(session.transcript, "> click InstallDirectory.Continue"),
                ElementsAreArray(GetParam().afterContinue));
}

// After a refusal the directory window stays open, so the user can choose another place.
const Lines Refused{info(NotEnoughSpace), "> ok", "idle InstallDirectory"};
// The script has a single "ok", so the run stops with the second box still open, hence "idle box"
// instead of an exit line.
const Lines Closing{info("Demo Writer can be found on your startbar under Demo Writer . "), "> ok",
                    info("Demo Writer has been successfully created ! "), "idle box"};
const Lines LetThroughToCopy = Lines{"hide InstallDirectory", "show Gaugeform"} + DemoCopyProgress + Closing;
const Lines LetThroughWithNothingToCopy = Lines{"hide InstallDirectory", "show Gaugeform"} + Closing;

// The rounded figures decide, not the bytes: 4999 counts as 4, leaves 4 - 4 = 0 and is refused,
// while 5000 leaves 1 and passes. Without files the limit moves to 1000, as 999 counts as 0. A
// failed query is treated as no space and is refused even when there is nothing to copy.
INSTANTIATE_TEST_SUITE_P(InstallDirectoryScenario, ContinueCheck,
                         ::testing::Values(ContinueCase{4000, true, Refused}, ContinueCase{4999, true, Refused},
                                           ContinueCase{5000, true, LetThroughToCopy},
                                           ContinueCase{1000, false, LetThroughWithNothingToCopy},
                                           ContinueCase{std::nullopt, false, Refused},
                                           ContinueCase{999, false, Refused}));

// The window is dumped before and after the question, and both dumps must be the same.
TEST_F(InstallDirectoryScenario, CancelThenNoLeavesTheWindowAsItWas)
{
    const Session session = run({"click Formx.Go", "click ULAform.Agree", "dump InstallDirectory",
                                 "click InstallDirectory.Cancel", "no", "dump InstallDirectory"});

    const Lines shown = after(session.transcript, "show InstallDirectory");
    // The dump is taken from the transcript itself, so the test holds without listing the
    // controls. It begins with the command's own line, which is why the second dump needs no
    // separate "> dump" line in the expectation.
    const Lines dump = between(shown, "> dump InstallDirectory", "> click InstallDirectory.Cancel");
    EXPECT_THAT(shown, ElementsAreArray(dump +
                                        Lines{
                                            "> click InstallDirectory.Cancel",
                                            confirm(ExitQuestion),
                                            "> no",
                                        } +
                                        dump + Lines{"idle InstallDirectory"}));
}

// One "yes" is enough: no further box follows, and the exit code is 0 although nothing was
// installed.
TEST_F(InstallDirectoryScenario, CancelThenYesEndsAtOnce)
{
    const Session session = run({"click Formx.Go", "click ULAform.Agree", "click InstallDirectory.Cancel", "yes"});

    EXPECT_THAT(after(session.transcript, "show InstallDirectory"), ElementsAreArray(Lines{
                                                                        "> click InstallDirectory.Cancel",
                                                                        confirm(ExitQuestion),
                                                                        "> yes",
                                                                        "exit 0",
                                                                    }));
    // The install folder must not be created before Continue, or leaving here would have something
    // to clean up.
    EXPECT_FALSE(exists(InstallFolder));
}

TEST_F(InstallDirectoryScenario, TheCloseBoxGoesOnWithoutCheckingTheSpace)
{
    // With no free space the Continue button would refuse, so getting past the window shows that
    // closing it takes a different way.
    setFreeSpace('C', 0);

    const Session session = run({"click Formx.Go", "click ULAform.Agree", "close InstallDirectory", "ok", "ok"});

    EXPECT_THAT(after(session.transcript, "show InstallDirectory"),
                ElementsAreArray(Lines{
                                     "> close InstallDirectory",
                                     "hide InstallDirectory",
                                     "show Gaugeform",
                                 } +
                                 DemoCopyProgress + closingBoxes()));
    // The transcript only tells of the windows; this confirms that the files were really written.
    EXPECT_TRUE(exists(InstallFolder + "readme.txt"));
}

TEST_F(InstallDirectoryScenario, ChoosingADriveOrDirectoryShowsItsDriveAndTheSpaceOnIt)
{
    // 7000 bytes are 7 thousand, which leaves 7 - 4 = 3 for the demo package.
    mapDrive('D', 7000);

    // The two commands test both directions of the coupling: a new drive moves the directory to
    // that drive's root, and a directory on another drive changes the drive list, which the final
    // dump shows as c.
    const Session session =
        run({"click Formx.Go", "click ULAform.Agree", "drive d", "dir C:\\pkg", "dump InstallDirectory.Drivecombo"});

    EXPECT_THAT(after(session.transcript, "show InstallDirectory"),
                ElementsAreArray(Lines{
                    "> drive d",
                    "text InstallDirectory.putwhere d:\\",
                    "text InstallDirectory.spacethere 7 Kilobytes ",
                    "text InstallDirectory.available 3 Kilobytes",
                    "> dir C:\\pkg",
                    "text InstallDirectory.putwhere C:\\pkg",
                    "text InstallDirectory.spacethere 100000 Kilobytes ",
                    "text InstallDirectory.available 99996 Kilobytes",
                    "> dump InstallDirectory.Drivecombo",
                    "InstallDirectory.Drivecombo = c",
                    "idle InstallDirectory",
                }));
}

// The run moves the current directory back to the package's folder, here on a full drive D,
// before it shows the window; the figures and the check stay those of the listed drive C.
TEST_F(InstallDirectoryScenario, FreeSpaceIsThatOfTheListedDriveNotOfTheCurrentDirectory)
{
    // Drive D is full, so figures taken from it would show 0, and Continue would refuse instead of
    // starting the copy.
    mapDrive('D', 0);
    makeFolder("D:\\pkg");
    writePackage(demoPackage(), "D:\\pkg");
    // Only the start directory lies on D; the directory offered for the install is still the one
    // on C.
    settings.currentDirectory = "D:\\pkg";

    const Session session = run({"click Formx.Go", "click ULAform.Agree", "dump InstallDirectory.spacethere",
                                 "click InstallDirectory.Continue", "ok", "ok"});

    EXPECT_THAT(after(session.transcript, "show Formx"),
                ElementsAreArray(Lines{
                                     "> click Formx.Go",
                                     "show ULAform",
                                     "> click ULAform.Agree",
                                     "hide ULAform",
                                     "show InstallDirectory",
                                     "> dump InstallDirectory.spacethere",
                                     "InstallDirectory.spacethere = 100000 Kilobytes ",
                                     "> click InstallDirectory.Continue",
                                     "hide InstallDirectory",
                                     "show Gaugeform",
                                 } +
                                 DemoCopyProgress + closingBoxes()));
}

// The size line with a trailing blank is no integer: every computation of the figures stops at
// it, at creation (whose fallback goes to the drive root) and whenever the list changes.
TEST_F(InstallDirectoryScenario, ABadSizeLineStopsTheFiguresWithTheConversionMessage)
{
    Package package = demoPackage();
    package.line(11) = "2048 ";
    writePackage(package);
    const std::string conversionError = error("'2048 ' is not a valid integer value.");

    // The three "ok" answer the same error at three moments: during startup, when the directory
    // window is shown, and after the change of directory. Leaving one out would let the next
    // command meet an open box.
    const Session session = run({"ok", "click Formx.Go", "click ULAform.Agree", "ok", "dir C:\\Program files", "ok",
                                 "dump InstallDirectory.available"});

    EXPECT_THAT(session.transcript, ElementsAreArray(Lines{
                                        "caption Formx Demo Writer  Installation",
                                        "text Formx.Programname Demo Writer",
                                        "text InstallDirectory.putwhere C:\\Program files",
                                        "text InstallDirectory.spacethere 100000 Kilobytes ",
                                        "text InstallDirectory.putwhere C:\\",
                                        conversionError,
                                        "> ok",
                                        "text Gaugeform.Name Demo Writer",
                                        "text Gaugeform.Namelabel Demo Writer",
                                        "show Formx",
                                        "> click Formx.Go",
                                        "show ULAform",
                                        "> click ULAform.Agree",
                                        "hide ULAform",
                                        "show InstallDirectory",
                                        conversionError,
                                        "> ok",
                                        "> dir C:\\Program files",
                                        "text InstallDirectory.putwhere C:\\Program files",
                                        conversionError,
                                        "> ok",
                                        "> dump InstallDirectory.available",
                                        "InstallDirectory.available = ",
                                        "idle InstallDirectory",
                                    }));
}

}  // namespace
}  // namespace scenario
