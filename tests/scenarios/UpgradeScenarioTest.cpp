#include "UninstallScenario.h"
#include "platform/UnicodeCase.h"

#include <filesystem>
#include <functional>

namespace scenario {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// On a drive of its own, so that a full drive C does not stop the log.
const std::string Log = "D:\\upgrade.log";

// Version 1: a program, a library that version 2 drops, a readme, and a plug-in folder that
// version 2 no longer has.
Package version1()
{
    Package package = makePackage(
        {{"bin\\app.exe", 1500}, {"bin\\old.dll", 700}, {"docs\\readme.txt", 300}, {"plugins\\legacy.dll", 200}});
    package.line(4) = "bin\\app.exe";
    return package;
}

// Version 2: the program changed (other bytes, another length), the readme as it was, a new
// library; with the checksum list.
Package version2()
{
    Package package = makePackage({{"bin\\app.exe", 2100}, {"docs\\readme.txt", 300}, {"bin\\new.dll", 900}});
    package.line(4) = "bin\\app.exe";
    for (std::size_t at = 0; at < 2100; ++at)
        package.data[at] = static_cast<char>(package.data[at] ^ 0x5a);
    package.data.replace(2100, 300, version1().bytesOf(3));
    addChecksumList(package);
    return package;
}

const std::set<std::string> Version1Entries{
    InstallFolder + "bin",
    InstallFolder + "bin\\app.exe",
    InstallFolder + "bin\\old.dll",
    InstallFolder + "config.txt",
    InstallFolder + "docs",
    InstallFolder + "docs\\readme.txt",
    InstallFolder + "plugins",
    InstallFolder + "plugins\\legacy.dll",
    InstallFolder + "uninstall-folders.txt",
    InstallFolder + "uninstall.exe",
};

class Upgrade : public UninstallScenario {
protected:
    Upgrade() { mapDrive('D', 100000000); }

    void installVersion(const Package& package, const std::string& arguments = "/S")
    {
        writePackage(package);
        install(arguments);
    }

    // The files of version 1 in place, byte for byte.
    void expectVersion1Files()
    {
        const Package v1 = version1();
        EXPECT_EQ(readFile(InstallFolder + "bin\\app.exe"), v1.bytesOf(1));
        EXPECT_EQ(readFile(InstallFolder + "bin\\old.dll"), v1.bytesOf(2));
        EXPECT_EQ(readFile(InstallFolder + "plugins\\legacy.dll"), v1.bytesOf(4));
    }
};

// What version 2 no longer packs goes, with the folder it leaves empty; the changed file is
// replaced, the new one added, the user's own file kept; the records name version 2 alone, so
// that its uninstaller later takes everything of it and nothing of the user's.
TEST_F(Upgrade, Version2ReplacesChangedFilesAndRemovesWhatItNoLongerPacks)
{
    installVersion(version1());
    writeFile(InstallFolder + "docs\\notes.txt", "the user's");
    const Package v2 = version2();

    installVersion(v2, "/S /LOG=" + Log);

    EXPECT_EQ(entriesUnder(InstallFolder), (std::set<std::string>{
                                               InstallFolder + "bin",
                                               InstallFolder + "bin\\app.exe",
                                               InstallFolder + "bin\\new.dll",
                                               InstallFolder + "config.txt",
                                               InstallFolder + "docs",
                                               InstallFolder + "docs\\notes.txt",
                                               InstallFolder + "docs\\readme.txt",
                                               InstallFolder + "uninstall-folders.txt",
                                               InstallFolder + "uninstall.exe",
                                           }));
    EXPECT_EQ(readFile(InstallFolder + "bin\\app.exe"), v2.bytesOf(1));
    EXPECT_EQ(readFile(InstallFolder + "bin\\new.dll"), v2.bytesOf(3));
    EXPECT_EQ(readFile(InstallFolder + "docs\\notes.txt"), "the user's");
    EXPECT_EQ(readFile(InstallFolder + "config.txt"), v2.configText());
    EXPECT_EQ(readFile(InstallFolder + "uninstall-folders.txt"), "bin\r\ndocs\r\n");
    const Lines events = logEvents(Log);
    EXPECT_THAT(events, Contains("File written: " + InstallFolder + "bin\\app.exe (2100 bytes)"));
    EXPECT_THAT(events, Contains("File removed: " + InstallFolder + "bin\\old.dll"));
    EXPECT_THAT(events, Contains("File removed: " + InstallFolder + "plugins\\legacy.dll"));
    EXPECT_THAT(events, Contains("Folder removed: " + InstallFolder + "plugins"));
    // The log names each file by its own name; the partial names are the run's business.
    EXPECT_THAT(readFile(Log), Not(HasSubstr(".tmp")));

    EXPECT_EQ(uninstall("/S").transcript.back(), "removed after exit " + Uninstaller);
    EXPECT_EQ(entriesUnder(InstallFolder),
              (std::set<std::string>{InstallFolder + "docs", InstallFolder + "docs\\notes.txt"}));
}

// Version 1's plug-in folder turned into a link to a folder outside, two levels above the file
// that version 2 no longer packs: the file behind the link stays, and the log says so.
TEST_F(Upgrade, WhatLiesBehindALinkInTheEarlierTreeStays)
{
    Package v1 = makePackage({{"bin\\app.exe", 1500}, {"plugins\\deep\\legacy.dll", 200}});
    v1.line(4) = "bin\\app.exe";
    installVersion(v1);
    makeFolder("C:\\Outside\\deep");
    writeFile("C:\\Outside\\deep\\legacy.dll", "keep me");
    std::filesystem::remove_all(hostPath(InstallFolder + "plugins"));
    std::filesystem::create_directory_symlink(hostPath("C:\\Outside"), hostPath(InstallFolder + "plugins"));

    installVersion(version2(), "/S /LOG=" + Log);

    EXPECT_EQ(readFile("C:\\Outside\\deep\\legacy.dll"), "keep me");
    EXPECT_THAT(logEvents(Log), Contains("Kept from the earlier version: " + InstallFolder +
                                         "plugins\\deep\\legacy.dll (File access denied)"));
}

// The same version again rewrites its files and removes nothing, and its records stay as they were.
TEST_F(Upgrade, ReinstallingTheSameVersionRemovesNothing)
{
    installVersion(version1());
    const std::string folderRecord = readFile(InstallFolder + "uninstall-folders.txt");

    installVersion(version1(), "/S /LOG=" + Log);

    EXPECT_EQ(entriesUnder(InstallFolder), Version1Entries);
    expectVersion1Files();
    EXPECT_EQ(readFile(InstallFolder + "uninstall-folders.txt"), folderRecord);
    EXPECT_THAT(readFile(Log), Not(HasSubstr("removed")));
}

// The shortcuts that version 1 made and version 2 does not go with its files: in the same group
// those of other targets, and when version 2 names another group, the earlier group with them,
// unless something else is in it.
TEST_F(Upgrade, RemovesTheShortcutsThatVersion2DoesNotMake)
{
    const struct {
        const char* what;
        std::string group;
        bool userLinkInGroup;
        std::set<std::string> links;
    } cases[] = {
        {"same group", "Demo Writer", false,
         {"C:\\Programs\\Demo Writer", "C:\\Programs\\Demo Writer\\app.lnk"}},
        {"another group", "Demo Writer 2", false,
         {"C:\\Programs\\Demo Writer 2", "C:\\Programs\\Demo Writer 2\\app.lnk"}},
        {"another group, with a link of the user's in the earlier one", "Demo Writer 2", true,
         {"C:\\Programs\\Demo Writer", "C:\\Programs\\Demo Writer\\mine.lnk", "C:\\Programs\\Demo Writer 2",
          "C:\\Programs\\Demo Writer 2\\app.lnk"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Package v1 = version1();
        v1.line(5) = "docs\\readme.txt";
        installVersion(v1);
        ASSERT_TRUE(exists("C:\\Programs\\Demo Writer\\readme.lnk"));
        if (c.userLinkInGroup)
            writeFile("C:\\Programs\\Demo Writer\\mine.lnk", "the user's");
        Package v2 = version2();
        v2.line(3) = c.group;

        installVersion(v2);

        EXPECT_EQ(entriesUnder("C:\\Programs\\"), c.links);
        EXPECT_EQ(uninstall("/S").status, 0);
        std::filesystem::remove(hostPath("C:\\Programs\\Demo Writer\\mine.lnk"));
    }
}

// A run that was killed could not remove its partial files; the next run into those folders
// does, and leaves the user's files, whatever they are called, where they are.
TEST_F(Upgrade, RemovesThePartialFilesOfARunThatWasKilled)
{
    installVersion(version1());
    const std::set<std::string> userFiles{InstallFolder + "~t.tmp", InstallFolder + "bin\\~t1234.tmp",
                                          InstallFolder + "bin\\~t0a1b2.txt"};
    for (const std::string& file : userFiles)
        writeFile(file, "the user's");
    writeFile(InstallFolder + "~tc0ffe.tmp", "half");
    writeFile(InstallFolder + "bin\\~T0A1B2.TMP", "half");
    writeFile(InstallFolder + "docs\\~t99999.tmp", "half");

    installVersion(version2());

    std::set<std::string> expected = userFiles;
    for (const std::string& entry : entriesUnder(InstallFolder))
        if (entry.find('~') == std::string::npos)
            expected.insert(entry);
    EXPECT_EQ(entriesUnder(InstallFolder), expected);
}

// The records and the uninstaller are written whole or not at all: wherever a full disk stops
// the run, config.txt is version 1's or version 2's, never cut, and the uninstaller that version
// 1 left is there, whole, to remove what is installed; so a run of version 1 over it goes through.
TEST_F(Upgrade, AFullDiskNeverCutsTheRecordsOrTheUninstaller)
{
    installVersion(version1());
    const std::set<std::string> wholeRecords{version1().configText(), version2().configText()};
    std::set<std::string> endings;
    for (std::uint64_t limit = 3300; limit <= 5700; limit += 50) {
        SCOPED_TRACE("with " + std::to_string(limit) + " bytes to write");
        settings.drives['C'].writeLimit = limit;
        writePackage(version2());
        endings.insert(runWith("/S").transcript.back());
        EXPECT_EQ(readFile(Uninstaller), SetupBytes);
        EXPECT_EQ(wholeRecords.count(readFile(InstallFolder + "config.txt")), 1u);
        settings.drives['C'].writeLimit.reset();
        installVersion(version1());
    }
    // The limits reach from the files past the records and the uninstaller.
    EXPECT_THAT(endings, ElementsAre("exit 0", "exit 4"));
}

struct Twins {
    const char* name;
    // Version 1's spelling of a file and version 2's, one name to Windows.
    std::string earlier;
    std::string later;
};

void PrintTo(const Twins& twins, std::ostream* out)
{
    *out << twins.name;
}

class UpgradeToTwin : public Upgrade, public ::testing::WithParamInterface<Twins> {};

// Version 2 spells a file of version 1 in another case: writing it wrote over version 1's, so the
// file on the disk is version 2's, and removing what version 1 left must not take it.
TEST_P(UpgradeToTwin, KeepsTheFileJustWrittenOverTheEarlierSpelling)
{
    Package v1 = makePackage({{GetParam().earlier, 40}, {"stays.txt", 10}});
    v1.lines.push_back("#taviro-utf8");
    installVersion(v1);
    Package v2 = makePackage({{GetParam().later, 50}, {"stays.txt", 10}});
    v2.lines.push_back("#taviro-utf8");
    for (std::size_t at = 0; at < 50; ++at)
        v2.data[at] = static_cast<char>(v2.data[at] ^ 0x33);

    installVersion(v2, "/S /LOG=" + Log);

    std::vector<std::string> twins;
    for (const std::string& entry : entriesUnder(InstallFolder))
        if (platform::sameNameIgnoringCase(entry, InstallFolder + GetParam().later))
            twins.push_back(entry);
    ASSERT_EQ(twins.size(), 1u);
    EXPECT_EQ(readFile(twins.front()), v2.bytesOf(1));
    EXPECT_THAT(readFile(Log), Not(HasSubstr("removed")));
}

INSTANTIATE_TEST_SUITE_P(
    Upgrade, UpgradeToTwin,
    ::testing::Values(Twins{"Ascii", "readme.txt", "README.TXT"},
                      Twins{"AlphaWithIotaSubscript", "\xE1\xBE\x80.txt", "\xE1\xBE\x88.txt"},  // ᾀ, ᾈ
                      Twins{"EtaWithIotaSubscriptInAFolder", "docs\\\xE1\xBF\x83", "DOCS\\\xE1\xBF\x8C"},  // ῃ, ῌ
                      Twins{"OmegaWithIotaSubscriptBackwards", "\xE1\xBF\xBC.txt", "\xE1\xBF\xB3.txt"}),  // ῼ, ῳ
    [](const ::testing::TestParamInfo<Twins>& info) { return std::string(info.param.name); });

struct StopCase {
    const char* name;
    std::function<void(Package&, platform::sim::SimSettings&)> arrange;
    std::string error;
    // How many of version 2's files are in place when the run stops.
    std::size_t replaced;
};

void PrintTo(const StopCase& stop, std::ostream* out)
{
    *out << stop.name;
}

class StoppedUpgrade : public Upgrade, public ::testing::WithParamInterface<StopCase> {};

// A run that stops in the middle of a file leaves that file as version 1 had it, whole, and no
// partial file anywhere; the earlier files are all still there, and so are version 1's records.
TEST_P(StoppedUpgrade, LeavesTheFileItStoppedInWholeAndNoPartialFile)
{
    installVersion(version1());
    Package v2 = version2();
    GetParam().arrange(v2, settings);
    writePackage(v2);

    const Session session = runWith("/S /LOG=" + Log);

    EXPECT_EQ(session.transcript.back(), "exit 4");
    EXPECT_THAT(readFile(Log), HasSubstr(GetParam().error));
    if (GetParam().replaced == 1) {
        EXPECT_EQ(readFile(InstallFolder + "bin\\app.exe"), v2.bytesOf(1));
    } else {
        EXPECT_EQ(readFile(InstallFolder + "bin\\app.exe"), version1().bytesOf(1));
    }
    EXPECT_EQ(readFile(InstallFolder + "docs\\readme.txt"), version1().bytesOf(3));
    EXPECT_EQ(readFile(InstallFolder + "bin\\old.dll"), version1().bytesOf(2));
    EXPECT_EQ(readFile(InstallFolder + "config.txt"), version1().configText());
    EXPECT_EQ(entriesUnder(InstallFolder), Version1Entries);
}

void flipByte(Package& package, std::size_t offset)
{
    package.data[offset] = static_cast<char>(package.data[offset] ^ 0x01);
}

INSTANTIATE_TEST_SUITE_P(
    Upgrade, StoppedUpgrade,
    ::testing::Values(
        StopCase{"DiskFullInTheFirstFile",
                 [](Package&, platform::sim::SimSettings& s) { s.drives['C'].writeLimit = 1200; }, "Disk full", 0},
        StopCase{"DamagedDataInTheFirstFile", [](Package& p, platform::sim::SimSettings&) { flipByte(p, 1800); },
                 "The file bin\\app.exe of Demo Writer is damaged", 0},
        StopCase{"DamagedDataInTheSecondFile", [](Package& p, platform::sim::SimSettings&) { flipByte(p, 2250); },
                 "The file docs\\readme.txt of Demo Writer is damaged", 1}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

struct RecordDamage {
    const char* name;
    std::string record;  // which record, in the install folder
    std::string text;    // written over it
    std::string why;
};

void PrintTo(const RecordDamage& damage, std::ostream* out)
{
    *out << damage.name;
}

class DamagedEarlierRecord : public Upgrade, public ::testing::WithParamInterface<RecordDamage> {};

// A record that cannot be trusted removes nothing: version 2 is installed over version 1, every
// file of version 1 that version 2 does not replace stays, and the log says why.
TEST_P(DamagedEarlierRecord, KeepsEveryFileOfTheEarlierVersion)
{
    installVersion(version1());
    writeFile("C:\\Program files\\outside.txt", "not the installer's");
    writeFile(InstallFolder + GetParam().record, GetParam().text);

    installVersion(version2(), "/S /LOG=" + Log);

    EXPECT_EQ(readFile(InstallFolder + "bin\\old.dll"), version1().bytesOf(2));
    EXPECT_EQ(readFile(InstallFolder + "plugins\\legacy.dll"), version1().bytesOf(4));
    EXPECT_EQ(readFile("C:\\Program files\\outside.txt"), "not the installer's");
    EXPECT_EQ(readFile(InstallFolder + "bin\\app.exe"), version2().bytesOf(1));
    EXPECT_EQ(readFile(InstallFolder + "config.txt"), version2().configText());
    EXPECT_THAT(logEvents(Log), Contains("The files of the earlier version were kept: The record of the installation, " +
                                         GetParam().why + " Nothing was removed."));
}

Package withLine(std::size_t line, const std::string& text)
{
    Package package = version1();
    package.line(line) = text;
    return package;
}

INSTANTIATE_TEST_SUITE_P(
    Upgrade, DamagedEarlierRecord,
    ::testing::Values(
        RecordDamage{"FileOutsideTheFolder", "config.txt", withLine(10, "..\\outside.txt").configText(),
                     InstallFolder + "config.txt, is damaged: it names the file '..\\outside.txt', which could lead "
                                     "outside its folder."},
        RecordDamage{"CountNotANumber", "config.txt", withLine(7, "four").configText(),
                     InstallFolder + "config.txt, is damaged: 'four' is not a valid integer value."},
        RecordDamage{"FolderRecordNamesAForeignFolder", "uninstall-folders.txt", "bin\r\n..\r\n",
                     InstallFolder + "uninstall-folders.txt, is damaged: it names the folder '..', which the package "
                                     "neither names nor needs."}),
    [](const ::testing::TestParamInfo<RecordDamage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenario
