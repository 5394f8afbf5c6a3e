#include "ScenarioTest.h"

namespace scenario {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::IsSubsetOf;

class ShortcutScenario : public ScenarioTest {
protected:
    // What the simulated shell writes for a shortcut to `name` in the install folder.
    static std::string shortcutTo(const std::string& name, const std::string& installPath = InstallFolder)
    {
        return "target=" + installPath + name + "\narguments=\nworkdir=" + installPath + "\n";
    }

    // The entries that the run added to the machine.
    std::set<std::string> addedBy(const Lines& script)
    {
        const std::set<std::string> before = allEntries();
        session = run(script);
        std::set<std::string> added;
        for (const std::string& entry : allEntries())
            if (!before.count(entry))
                added.insert(entry);
        return added;
    }

    Session session;
};

TEST_F(ShortcutScenario, NamesEachShortcutAfterItsTargetWithTheExtensionReplaced)
{
    Package package = demoPackage();
    package.line(5) = "README";
    package.line(6) = "archive.tar.gz";
    writePackage(package);

    const std::set<std::string> added = addedBy(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_EQ(session.transcript.back(), "exit 0");
    EXPECT_THAT((std::set<std::string>{
                    "C:\\Programs\\Demo Writer",
                    "C:\\Programs\\Demo Writer\\demo.lnk",
                    "C:\\Programs\\Demo Writer\\README.lnk",
                    "C:\\Programs\\Demo Writer\\archive.tar.lnk",
                }),
                IsSubsetOf(added));
    EXPECT_EQ(readFile("C:\\Programs\\Demo Writer\\demo.lnk"), shortcutTo("demo.exe"));
    EXPECT_EQ(readFile("C:\\Programs\\Demo Writer\\README.lnk"), shortcutTo("README"));
    EXPECT_EQ(readFile("C:\\Programs\\Demo Writer\\archive.tar.lnk"), shortcutTo("archive.tar.gz"));
}

TEST_F(ShortcutScenario, UsesAnExistingGroupAndReplacesItsShortcuts)
{
    writePackage(demoPackage());
    makeFolder("C:\\Programs\\Demo Writer");
    writeFile("C:\\Programs\\Demo Writer\\demo.lnk", "stale");

    run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_EQ(readFile("C:\\Programs\\Demo Writer\\demo.lnk"), shortcutTo("demo.exe"));
}

TEST_F(ShortcutScenario, WithoutAGroupPutsTheShortcutsStraightIntoTheProgramsFolder)
{
    Package package = demoPackage();
    package.line(3) = "";
    writePackage(package);

    const std::set<std::string> added = addedBy(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(after(session.transcript, "show Gaugeform"),
                ElementsAreArray(DemoCopyProgress + closingBoxes("Demo Writer", "")));
    EXPECT_TRUE(added.count("C:\\Programs\\demo.lnk"));
    EXPECT_EQ(readFile("C:\\Programs\\readme.lnk"), shortcutTo("readme.txt"));
}

struct NoProgramsValueCase {
    std::string packageFolder;
    Lines moves;  // what the user does with the directory list
    std::string groupFolder;
};

class NoProgramsValue : public ShortcutScenario, public ::testing::WithParamInterface<NoProgramsValueCase> {};

// Without the value the group folder is made at the root of the current drive: the listed
// directory's if the user moved the list, else that of the start directory.
TEST_P(NoProgramsValue, MakesTheGroupAtTheRootOfTheCurrentDrive)
{
    mapDrive('D', 100000000);
    makeFolder(GetParam().packageFolder);
    writePackage(demoPackage(), GetParam().packageFolder);
    settings.currentDirectory = GetParam().packageFolder;
    removeProgramsValue();

    run(Lines{"click Formx.Go", "click ULAform.Agree"} + GetParam().moves +
        Lines{"click InstallDirectory.Continue", "ok", "ok"});

    EXPECT_EQ(readFile(GetParam().groupFolder + "\\demo.lnk"), shortcutTo("demo.exe"));
    EXPECT_EQ(readFile(GetParam().groupFolder + "\\readme.lnk"), shortcutTo("readme.txt"));
}

INSTANTIATE_TEST_SUITE_P(ShortcutScenario, NoProgramsValue,
                         ::testing::Values(NoProgramsValueCase{"C:\\pkg", {}, "C:\\Demo Writer"},
                                           NoProgramsValueCase{"D:\\pkg", {}, "D:\\Demo Writer"},
                                           NoProgramsValueCase{
                                               "D:\\pkg", {"dir C:\\Program files"}, "C:\\Demo Writer"}));

TEST_F(ShortcutScenario, AProgramsValueThatIsNoStringStopsTheRunAfterTheCopy)
{
    writePackage(demoPackage());
    setProgramsValue(std::uint32_t{1});

    const std::set<std::string> added = addedBy(GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(after(session.transcript, "show Gaugeform"),
                ElementsAreArray(DemoCopyProgress + Lines{
                                                        error("Invalid data type for 'Programs'."),
                                                        "> ok",
                                                        "idle Formx",
                                                    }));
    EXPECT_EQ(added, (std::set<std::string>{
                         "C:\\Program files\\DemoWriter",
                         "C:\\Program files\\DemoWriter\\demo.exe",
                         "C:\\Program files\\DemoWriter\\readme.txt",
                     }));
}

// With no shortcut to make, the registry is not read at all.
TEST_F(ShortcutScenario, WithoutShortcutLinesTheProgramsValueIsNeverRead)
{
    Package package = demoPackage();
    package.line(4) = "";
    package.line(5) = "";
    writePackage(package);
    setProgramsValue(std::uint32_t{1});

    session = run(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_THAT(after(session.transcript, "show Gaugeform"), ElementsAreArray(DemoCopyProgress + closingBoxes()));
}

// A shortcut's name keeps the target's folders; the group has no such folder, so the save
// fails, and the failure is reported rather than a missing shortcut passed over.
// A shortcut to a file in a folder lies in the group folder itself, named after the file, and
// starts in the file's own folder; it was once saved into a missing folder of the group and
// stopped the run.
TEST_F(ShortcutScenario, AShortcutIntoAFolderIsNamedAfterItsFileAndStartsInThatFolder)
{
    Package package = makePackage({{"bin\\tools\\tool.exe", 10}});
    package.line(4) = "bin\\tools\\tool.exe";
    writePackage(package);

    const std::set<std::string> added = addedBy(GoAgreeContinue + Lines{"ok", "ok"});

    EXPECT_EQ(session.transcript.back(), "exit 0");
    EXPECT_EQ(readFile("C:\\Programs\\Demo Writer\\tool.lnk"),
              "target=" + InstallFolder + "bin\\tools\\tool.exe\narguments=\nworkdir=" + InstallFolder +
                  "bin\\tools\\\n");
    EXPECT_THAT((std::set<std::string>{"C:\\Programs\\Demo Writer", "C:\\Programs\\Demo Writer\\tool.lnk"}),
                IsSubsetOf(added));
}

// Shortcuts to files of one name in two folders would be one shortcut file: the package is
// refused, naming both lines, before anything is written. Top-level targets whose shortcut
// names meet keep their old way, the later shortcut replacing the earlier.
TEST_F(ShortcutScenario, ShortcutsToFilesOfOneNameInTwoFoldersAreRefusedBeforeAnythingIsWritten)
{
    Package package = makePackage({{"bin\\app.exe", 10}, {"tools\\App.com", 10}});
    package.line(4) = "bin\\app.exe";
    package.line(6) = "tools\\App.com";
    writePackage(package);

    const std::set<std::string> added = addedBy(GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(after(session.transcript, "hide InstallDirectory"),
                ElementsAre(error("config.txt of Demo Writer is damaged: lines 5 and 7 name the shortcuts 'bin\\app.exe' "
                                  "and 'tools\\App.com', which would both be App.lnk. Please obtain the package "
                                  "again."),
                            "> ok", "idle Formx"));
    EXPECT_THAT(added, IsEmpty());
}

// The run keeps the first 255 characters of the value, but on Windows nothing can be saved below
// them: the cut folder, "\\" and the shortest link name ("x.lnk") already pass the 259 characters
// that a path may have. The run measures its paths before it writes anything, so it stops as soon
// as the directory is chosen, names the path that is too long, and writes nothing at all.
TEST_F(ShortcutScenario, AProgramsValueOf255CharactersLeavesNoRoomForAShortcut)
{
    const std::string programs = "C:\\Programs\\" + std::string(255 - 12, 'p');
    makeFolder(programs);
    setProgramsValue(programs + "\\ignored");
    Package package = demoPackage();
    package.line(3) = "";
    writePackage(package);

    const std::set<std::string> added = addedBy(GoAgreeContinue + Lines{"ok"});

    EXPECT_THAT(after(session.transcript, "hide InstallDirectory"),
                ElementsAre(error("I/O error 206: the path " + programs + "\\\\demo.lnk is too long."), "> ok",
                            "idle Formx"));
    EXPECT_THAT(added, IsEmpty());
}

}  // namespace
}  // namespace scenario
