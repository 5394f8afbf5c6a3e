/*
 * Edits a package that carries a SHA-256 list, runs the installer on it and checks how far the run
 * gets and what it leaves on disk. Each table entry changes a freshly built package after its list
 * was made, so the list still describes the original bytes. The parameterised test plays the
 * wizard and compares the transcript, the folder's files and the whole set of entries with what
 * the entry expects. Two further tests check the exit codes and logs of silent runs, and packages
 * whose list marker is not recognised.
 */
#include "ScenarioTest.h"

#include <algorithm>
#include <functional>

namespace scenario {
namespace {

using ::testing::ElementsAreArray;

const std::string Folder = "C:\\Program files\\DemoWriter";
const std::string Again = ". Please obtain the package again.";

// Three files, the middle one of several hundred blocks and the last one shorter than a block,
// with the checksum list that mkpackage writes after the table: lines 14 (the marker) to 17.
Package checkedPackage()
{
    // The files lie end to end in the data: first.bin at offsets 0 to 1499, middle.bin from 1500
    // to 301499 and last.bin from 301500 to 302199. The offsets and byte counts in the cases below
    // rest on these sizes.
    Package package = makePackage({{"first.bin", 1500}, {"middle.bin", 300000}, {"last.bin", 700}});
    addChecksumList(package);
    return package;
}

// Changes the lowest bit, so the byte always differs while the data keeps its length: the damage
// can show in a digest but not in the size check. The offset must lie within the data.
void flipByte(Package& package, std::size_t offset)
{
    package.data[offset] = static_cast<char>(package.data[offset] ^ 0x01);
}

// RefusedAtStart ends at the click on Formx.Go with no folder made. StoppedInTheCopy ends after
// Gaugeform appears, with the install folder made and the files before the damaged one kept.
enum class Outcome { RefusedAtStart, StoppedInTheCopy, Installed };

struct Damage {
    // Also the suffix of the test's name, so it must be unique and hold no spaces or punctuation.
    const char* name;
    std::function<void(Package&)> apply;
    Outcome outcome;
    std::string message;                 // for a run that does not install
    std::vector<std::string> installed;  // the names in the install folder afterwards
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class DamagedPackage : public ScenarioTest, public ::testing::WithParamInterface<Damage> {};

// Everything on the machine afterwards is what was there before and the install folder's
// expected content: nothing is written anywhere else, and a damaged file does not stay.
TEST_P(DamagedPackage, IsCaughtBeforeItCanPassForAGoodInstall)
{
    const Damage& damage = GetParam();
    Package package = checkedPackage();
    damage.apply(package);
    writePackage(package);
    // Taken once the package is written and before the run, so the package's own files count as
    // already there.
    std::set<std::string> expectedEntries = allEntries();

    const bool refusedAtStart = damage.outcome == Outcome::RefusedAtStart;
    // A run that stops has one error box to answer, and a finished one has two closing boxes.
    const Session session = run(refusedAtStart                                ? Lines{"click Formx.Go", "ok"}
                                : damage.outcome == Outcome::StoppedInTheCopy ? GoAgreeContinue + Lines{"ok"}
                                                                              : GoAgreeContinue + Lines{"ok", "ok"});

    const Lines ending = refusedAtStart || damage.outcome == Outcome::StoppedInTheCopy
                             ? Lines{error(damage.message), "> ok", "idle Formx"}
                             : closingBoxes();
    if (refusedAtStart) {
        EXPECT_THAT(after(session.transcript, "show Formx"), ElementsAreArray(Lines{"> click Formx.Go"} + ending));
    } else {
        // Only the end of the transcript is compared below, so this separately shows that the run
        // reached the copy.
        EXPECT_THAT(session.transcript, ::testing::Contains("show Gaugeform"));
        // The min keeps the start iterator inside a transcript shorter than the ending; the
        // comparison then fails instead of reading out of range.
        EXPECT_THAT(Lines(session.transcript.end() - std::min(session.transcript.size(), ending.size()),
                          session.transcript.end()),
                    ElementsAreArray(ending));
    }

    // The folder is expected even when the very first file is damaged and nothing stays in it.
    if (!refusedAtStart)
        expectedEntries.insert(Folder);
    for (const std::string& name : damage.installed) {
        expectedEntries.insert(Folder + "\\" + name);
        if (name != "config.txt") {
            // Packed files count from 1 here. Any name other than the first two is taken for file
            // 3, so a new file needs its own branch.
            const std::size_t file = name == "first.bin" ? 1 : name == "middle.bin" ? 2 : 3;
            EXPECT_EQ(readFile(Folder + "\\" + name), package.bytesOf(file)) << name;
        }
    }
    // Equality of the whole sets also catches a partial copy of the damaged file.
    EXPECT_EQ(allEntries(), expectedEntries);
}

std::string damagedFile(const std::string& name)
{
    return "The file " + name + " of Demo Writer is damaged: its bytes in installdat.dat do not match its SHA-256" +
           Again;
}

std::string damagedList(const std::string& reason)
{
    return "config.txt of Demo Writer is damaged: " + reason + Again;
}

const std::vector<std::string> Everything{"first.bin", "middle.bin", "last.bin", "config.txt"};

INSTANTIATE_TEST_SUITE_P(
    PayloadChecksums, DamagedPackage,
    ::testing::Values(
        Damage{"WithoutAList", [](Package& p) { p.lines.resize(14); }, Outcome::Installed, "", Everything},
        Damage{"ByteFlippedInTheFirstFile",
               [](Package& p) { flipByte(p, 100); },
               Outcome::StoppedInTheCopy,
               damagedFile("first.bin"),
               {}},
        Damage{"ByteFlippedInTheMiddleFile",
               [](Package& p) { flipByte(p, 1500 + 150000); },
               Outcome::StoppedInTheCopy,
               damagedFile("middle.bin"),
               {"first.bin"}},
        Damage{"ByteFlippedInTheLastFile",
               [](Package& p) { flipByte(p, 302199); },
               Outcome::StoppedInTheCopy,
               damagedFile("last.bin"),
               {"first.bin", "middle.bin"}},
        Damage{"DataFileCutShort",
               [](Package& p) { p.data.pop_back(); },
               Outcome::RefusedAtStart,
               "installdat.dat of Demo Writer is cut short: it holds 302199 bytes, and its files take 302200" + Again,
               {}},
        Damage{"OneByteTooMany", [](Package& p) { p.data += 'x'; }, Outcome::Installed, "", Everything},
        Damage{"HashLineChanged",
               [](Package& p) { p.line(16)[10] = p.line(16)[10] == '0' ? '1' : '0'; },
               Outcome::StoppedInTheCopy,
               damagedFile("middle.bin"),
               {"first.bin"}},
        Damage{"HashLineNotHexadecimal",
               [](Package& p) { p.line(16)[10] = 'g'; },
               Outcome::RefusedAtStart,
               damagedList("the SHA-256 of file 2 in its checksum list is not 64 lower-case hexadecimal digits"),
               {}},
        Damage{"MarkerOfAnUnknownVersion",
               [](Package& p) { p.line(14) = "#taviro-sha256-v2"; },
               Outcome::RefusedAtStart,
               damagedList("its checksum list is of a version this installer does not know (\"#taviro-sha256-v2\")"),
               {}},
        Damage{"ListCountWrong",
               [](Package& p) { p.lines.pop_back(); },
               Outcome::RefusedAtStart,
               damagedList("its checksum list holds 2 SHA-256s for 3 files"),
               {}}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Unattended, a damaged package found before anything is made cannot start (1); one found while
// copying is an error while installing (4), and the log names the file and both digests.
TEST_F(ScenarioTest, SilentRunsMapDamageToTheirExitCodesAndLogTheDigests)
{
    Package cut = checkedPackage();
    cut.data.pop_back();
    writePackage(cut);
    EXPECT_EQ(runWith("/S /LOG=C:\\cut.log").transcript.back(), "exit 1");
    EXPECT_THAT(readFile("C:\\cut.log"), ::testing::HasSubstr("is cut short"));
    EXPECT_FALSE(exists(Folder));

    Package flipped = checkedPackage();
    // The last byte of the data belongs to last.bin, so the two files before it are copied first.
    flipByte(flipped, flipped.data.size() - 1);
    writePackage(flipped);
    EXPECT_EQ(runWith("/S /LOG=C:\\flipped.log").transcript.back(), "exit 4");
    const std::string log = readFile("C:\\flipped.log");
    EXPECT_THAT(log, ::testing::HasSubstr("The file last.bin of Demo Writer is damaged"));
    // The last line of the list is the digest of last.bin. The text stops before the digest of the
    // copied bytes, whose value is not checked.
    EXPECT_THAT(
        log, ::testing::HasSubstr("SHA-256 in the list: " + checkedPackage().lines.back() + ", of the bytes copied: "));
    // Only last.bin is looked for, as the folder itself stays after a stop in the copy.
    EXPECT_FALSE(exists(Folder + "\\last.bin"));
}

// A marker typed carelessly leaves the list unread: the package installs as one without a list
// does, a changed byte unnoticed, and the log of either run says why.
TEST_F(ScenarioTest, UnrecognisedListInstallsUncheckedAndTheLogSaysSo)
{
    const struct {
        const char* arguments;
        Lines script;
    } runs[] = {{"/S /LOG=C:\\run.log", {}}, {"/LOG=C:\\run.log", GoAgreeContinue + Lines{"ok", "ok"}}};
    // One marker differs in case and the other by a leading space. Unlike "#taviro-sha256-v2"
    // above, neither is refused.
    for (const std::string marker : {"#TAVIRO-SHA256-V1", " #taviro-sha256-v1"}) {
        for (const auto& run : runs) {
            SCOPED_TRACE(marker + " " + run.arguments);
            Package package = checkedPackage();
            package.line(14) = marker;
            flipByte(package, 100);
            writePackage(package);

            EXPECT_EQ(runWith(run.arguments, run.script).transcript.back(), "exit 0");

            EXPECT_THAT(logEvents("C:\\run.log"),
                        ::testing::Contains("Checksum list not recognised: config.txt line 15 is \"" + marker +
                                            "\", not \"#taviro-sha256-v1\"; the files are installed without "
                                            "checking them"));
            // The package was flipped before it was written, so this shows that the changed byte
            // was installed.
            EXPECT_EQ(readFile(Folder + "\\first.bin"), package.bytesOf(1));
            // Clears the log and the installed folders, so that each of the four runs is judged by
            // its own results.
            for (const char* made : {"C:\\run.log", "C:\\Program files\\DemoWriter", "C:\\Programs\\Demo Writer"})
                std::filesystem::remove_all(hostPath(made));
        }
    }
}

}  // namespace
}  // namespace scenario
