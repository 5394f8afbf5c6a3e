/*
 * Checks how a package's checksum list is found, read and refused, and how it is written. Most
 * tests build a small config.txt in memory with package(), varying the lines after the file table
 * and the count line, and outcomeOf turns the reading into one string, so that a table of cases
 * can cover success, absence and damage alike. The last test goes the other way, from digests to
 * lines and back.
 */
#include "package/ChecksumList.h"
#include "ConfigLines.h"
#include "DescribedPackage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Both digests have the 64 lower-case hexadecimal digits that the reader demands. Some cases spoil
// them, as by dropping the first digit with substr(1).
const std::string EmptyDigest = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
const std::string AbcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// A table of `files` of the two "empty.txt" of 0 bytes and "abc.txt" of 3 under the count line
// `count`, then whatever `after` puts after the table.
package::PackageDescription package(const Lines& after, const std::string& count, std::size_t files)
{
    // Two lines for each file, its name and its size, so `files` may be 2 at most; more would run
    // past the end of the table.
    const Lines table{"empty.txt", "0", "abc.txt", "3"};
    Lines lines{"Demo", "Demo\\", "", "Demo", "", "", "", count};
    lines.insert(lines.end(), table.begin(), table.begin() + static_cast<std::ptrdiff_t>(2 * files));
    lines.insert(lines.end(), after.begin(), after.end());
    return synthetic::describedAs(package_test::textOf(lines));
}

struct Reading {
    const char* what;
    Lines after;
    // Kept apart from `files`, and as text, so that a case can state a wrong number or no number
    // at all.
    std::string count;
    std::string outcome;  // "none", "digests at LINE: HEX...", or "damaged at LINE: REASON"
    std::size_t files = 2;
};

// Absence, success and damage each give a different beginning, so a case that ends in the wrong
// way fails with a readable difference. An exception of another type is not caught and fails the
// test.
std::string outcomeOf(const package::PackageDescription& package)
{
    try {
        const auto& checksums = package.checksumList();
        if (!checksums)
            return "none";
        std::string text = "digests at " + std::to_string(checksums->markerLine) + ":";
        for (const auto& digest : checksums->digests)
            text += " " + package::hexDigest(digest);
        return text;
    } catch (const package::DamagedChecksumList& damage) {
        return "damaged at " + std::to_string(damage.line()) + ": " + damage.what();
    }
}

TEST(ChecksumList, IsReadOnlyWhereMkpackageWritesIt)
{
    const std::string Marker = package::checksums::Marker;
    const Reading cases[] = {
        {"no lines after the table", {}, "2", "none"},
        {"a publisher's note after the table", {"Thanks for installing"}, "2", "none"},
        {"a count that is not an integer hides the table's end", {Marker, EmptyDigest, AbcDigest}, "two", "none"},
        {"the list", {Marker, EmptyDigest, AbcDigest}, "2", "digests at 12: " + EmptyDigest + " " + AbcDigest},
        {"empty lines after the list",
         {Marker, EmptyDigest, AbcDigest, "", ""},
         "2",
         "digests at 12: " + EmptyDigest + " " + AbcDigest},
        {"a table of no files", {Marker}, "0", "digests at 8:", 0},
        {"a newer version",
         {"#taviro-sha256-v2", EmptyDigest, AbcDigest},
         "2",
         "damaged at 12: its checksum list is of a version this installer does not know (\"#taviro-sha256-v2\")"},
        {"the marker with a trailing blank",
         {Marker + " ", EmptyDigest, AbcDigest},
         "2",
         "damaged at 12: its checksum list is of a version this installer does not know (\"" + Marker + " \")"},
        {"one digest too few",
         {Marker, EmptyDigest},
         "2",
         "damaged at 12: its checksum list holds 1 SHA-256 for 2 files"},
        {"one digest too many",
         {Marker, EmptyDigest, AbcDigest, AbcDigest},
         "2",
         "damaged at 12: its checksum list holds 3 SHA-256s for 2 files"},
        {"a line after the list",
         {Marker, EmptyDigest, AbcDigest, "note"},
         "2",
         "damaged at 12: its checksum list holds 3 SHA-256s for 2 files"},
        {"upper-case digits",
         {Marker, EmptyDigest, "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"},
         "2",
         "damaged at 14: the SHA-256 of file 2 in its checksum list is not 64 lower-case hexadecimal digits"},
        {"a digest one digit short",
         {Marker, EmptyDigest.substr(1), AbcDigest},
         "2",
         "damaged at 13: the SHA-256 of file 1 in its checksum list is not 64 lower-case hexadecimal digits"},
        {"the count one less than the files",
         {Marker, EmptyDigest, AbcDigest},
         "1",
         "damaged at 12: its checksum list does not begin right after the table of 1 file"},
        // A UTF-8 package's marker comes between the table and the list.
        {"the list after the UTF-8 marker",
         {"#taviro-utf8", Marker, EmptyDigest, AbcDigest},
         "2",
         "digests at 13: " + EmptyDigest + " " + AbcDigest},
        {"the UTF-8 marker alone", {"#taviro-utf8"}, "2", "none"},
        {"a line between the UTF-8 marker and the list",
         {"#taviro-utf8", "", Marker, EmptyDigest, AbcDigest},
         "2",
         "damaged at 14: its checksum list does not begin right after the table of 2 files and its UTF-8 marker"},
        {"the UTF-8 marker after the list",
         {Marker, EmptyDigest, AbcDigest, "#taviro-utf8"},
         "2",
         "damaged at 12: its checksum list holds 3 SHA-256s for 2 files"},
        {"the UTF-8 marker a line late",
         {"", "#taviro-utf8", Marker, EmptyDigest, AbcDigest},
         "2",
         "damaged at 14: its checksum list does not begin right after the table of 2 files"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(outcomeOf(package(c.after, c.count, c.files)), c.outcome);
    }
}

// A marker typed carelessly is no marker, but the tools and the log point it out.
TEST(ChecksumList, MarkerThatIsNotQuiteOneIsRecognisedAsMeantToBe)
{
    const std::string Marker = package::checksums::Marker;
    const struct {
        const char* what;
        Lines after;
        std::string count;
        // The line of the near miss, counted from 0, or nullopt where none is to be pointed out.
        // That holds also when the exact marker is present, or when checksumList already reports
        // the line as damage, as it does for the marker with a trailing blank.
        std::optional<std::size_t> line;
    } cases[] = {
        {"in upper case", {"#TAVIRO-SHA256-V1", EmptyDigest, AbcDigest}, "2", 12},
        {"after a leading blank", {" " + Marker, EmptyDigest, AbcDigest}, "2", 12},
        {"with blanks inside and a tab", {"\t# Taviro-SHA256-v1 ", EmptyDigest, AbcDigest}, "2", 12},
        {"after a publisher's note", {"Thanks", "#TAVIRO-SHA256-V1", EmptyDigest, AbcDigest}, "2", 13},
        {"the marker itself", {Marker, EmptyDigest, AbcDigest}, "2", std::nullopt},
        {"the marker's family, damaged", {Marker + " ", EmptyDigest, AbcDigest}, "2", std::nullopt},
        {"beside the marker itself", {Marker, EmptyDigest, AbcDigest, "#TAVIRO-SHA256-V1"}, "2", std::nullopt},
        {"a note only", {"Thanks for installing"}, "2", std::nullopt},
        {"a count that is not an integer", {"#TAVIRO-SHA256-V1", EmptyDigest, AbcDigest}, "two", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto list = package(c.after, c.count, 2);
        EXPECT_EQ(list.unrecognisedMarker(), c.line);
        // A near miss is only a hint: the package must still read as one without a checksum list,
        // not as a damaged one. Cases without a hint are left out because their readings differ.
        if (c.line) {
            EXPECT_EQ(outcomeOf(list), "none");
        }
    }
}

TEST(ChecksumList, LinesReadBackAsWritten)
{
    platform::Sha256Digest first{};
    platform::Sha256Digest second{};
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Gives 01, 09, 11 and so on up to f9 (31 * 8 + 1 = 249), which fits a byte. The first two
        // values show whether a leading zero is kept. The second digest runs down from ff to e0,
        // so mixing up the two or their order would show.
        first[i] = static_cast<std::uint8_t>(i * 8 + 1);
        second[i] = static_cast<std::uint8_t>(255 - i);
    }
    const Lines lines = package::checksumLines({first, second});

    // The marker and one line for each digest. This has to hold before the lines are indexed
    // below.
    ASSERT_EQ(lines.size(), 3u);
    // Spelled out instead of taken from the Marker constant, so that a change to the constant,
    // which would alter the file format, fails here.
    EXPECT_EQ(lines[0], "#taviro-sha256-v1");
    EXPECT_EQ(lines[1], "0109111921293139414951596169717981899199a1a9b1b9c1c9d1d9e1e9f1f9");
    // Keeps an object of its own and not a reference, because the package is a temporary that ends
    // with this statement.
    const auto checksums = package(lines, "2", 2).checksumList();
    ASSERT_TRUE(checksums);
    EXPECT_EQ(checksums->digests, (std::vector<platform::Sha256Digest>{first, second}));
}

}  // namespace
