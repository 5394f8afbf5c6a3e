/*
 * Checks how the property lines of a config.txt are read: those that follow the UTF-8 marker
 * directly, before a checksum list. packageWith builds a small configuration with the lines under
 * test after its file table. Two tests parse the whole text into a description, while the
 * splitting test calls readPropertyLines on a ConfigList, so it sees name and value before they
 * are interpreted.
 */
#include "package/PackageProperties.h"

#include "ConfigLines.h"
#include "DescribedPackage.h"
#include "package/ChecksumList.h"
#include "package/PackageDescription.h"
#include "package/PackageText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string Digest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

// config.txt of one file with `after` after its table.
std::string packageWith(const Lines& after)
{
    Lines lines{"Demo", "Demo\\", "", "Demo", "", "", "", "1", "app.exe", "3"};
    lines.insert(lines.end(), after.begin(), after.end());
    return package_test::textOf(lines);
}

struct PropertyCase {
    const char* what;
    Lines after;
    bool x64;
    // Whether a checksum list in its place follows.
    bool listed;
};

TEST(PackageProperties, StandBetweenTheUtf8MarkerAndTheChecksumList)
{
    const std::string x64 = "#taviro-x64";
    const PropertyCase cases[] = {
        {"none", {package::Utf8Marker, package::checksums::Marker, Digest}, false, true},
        {"x64 before the list", {package::Utf8Marker, x64, package::checksums::Marker, Digest}, true, true},
        {"x64 without a list", {package::Utf8Marker, x64}, true, false},
        // An 8-bit package has no properties: the line is carried along unread.
        {"x64 in an 8-bit package", {x64}, false, false},
        // Only right after the marker: a line between ends them.
        {"x64 after an empty line", {package::Utf8Marker, "", x64}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto package = synthetic::describedAs(packageWith(c.after));
        EXPECT_EQ(package.isX64(), c.x64);
        EXPECT_EQ(package.checksumList().has_value(), c.listed);
    }
}

TEST(PackageProperties, SplitTheValueAtTheFirstBlank)
{
    config::ConfigList list;
    list.setText(packageWith({package::Utf8Marker, "#taviro-x64 one two"}));
    // Reading starts at index 11, just behind the marker at index 10. The prefix is dropped from
    // the name, and blanks after the first stay in the value.
    const auto lines = package::readPropertyLines(list, 11, "Demo");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, 11u);
    EXPECT_EQ(lines[0].name, "x64");
    EXPECT_EQ(lines[0].value, "one two");
}

TEST(PackageProperties, ThatThisInstallerDoesNotKnowMakeThePackageDamaged)
{
    try {
        synthetic::describedAs(packageWith({package::Utf8Marker, "#taviro-x64", "#taviro-arm64"}));
        FAIL() << "an unknown property was taken";
    } catch (const package::DamagedText& damage) {
        EXPECT_EQ(damage.line(), 12u);
        EXPECT_STREQ(damage.what(), "config.txt of Demo is damaged: line 13 asks for \"#taviro-arm64\", which this "
                                    "installer does not know. Please obtain the package again.");
    }
}

}  // namespace
