/*
 * Builds a small package with the mkpackage tool and checks how its SHA-256 list is written, shown
 * and enforced. Each test starts from a fresh build in "out"; some then damage config.txt or
 * installdat.dat in place before running list, check or extract on it. The damage helpers use
 * fixed line numbers and byte offsets, so the four source files, their sizes and the layout of
 * config.txt must stay in step with the expected texts. The check cases come from one table, where
 * each entry pairs a damage with the report lines it must cause.
 */
#include "ToolFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace mkpackage_test {
namespace {

namespace fs = std::filesystem;

// Files whose SHA-256 the standards publish, so that the expected lines are written out here.
const char* const DigestOfA = "ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb";
const char* const DigestOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
// An empty file takes a digest line like the others, which keeps the number of digests equal to
// the number of files.
const char* const DigestOfNothing = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
const char* const DigestOfAMillionA = "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";

// In the package: a.txt at 0, abc.txt at 1, empty.txt at 4, million.txt at 4 (1,000,000 bytes);
// config.txt lines 17 to 21 (counted from 1) hold the list.
class ChecksumList : public ToolTest {
protected:
    // Runs before each test, so damage done by one never reaches the next. A failed assertion here
    // makes GoogleTest skip the test body, which would otherwise work on a package that was not
    // built.
    void SetUp() override
    {
        addSource("a.txt", "a");
        addSource("abc.txt", "abc");
        addSource("empty.txt", "");
        // Adds up to 1 + 3 + 0 + 1000000 = 1000004 bytes of data, the total that the cut-short
        // cases rely on.
        addSource("million.txt", std::string(1000000, 'a'));
        ASSERT_EQ(buildPackage({"--name", "Demo", "--folder", "Demo"}).status, 0);
    }
};

// Changes the lowest bit of one byte and keeps the file's length, so only a digest can reveal the
// damage. The offset counts from the start of installdat.dat, not of a packed file, and must lie
// within the data.
void flipDataByte(const fs::path& package, std::uint64_t offset)
{
    // Opening for both input and output keeps the existing contents; output alone would empty the
    // file.
    std::fstream data(package / "installdat.dat", std::ios::in | std::ios::out | std::ios::binary);
    data.seekg(static_cast<std::streamoff>(offset));
    const char byte = static_cast<char>(data.get() ^ 0x01);
    // Reading moved the position one byte on, and a file stream needs a seek between a read and a
    // write in any case.
    data.seekp(static_cast<std::streamoff>(offset));
    data.put(byte);
}

// Replaces line `number` (counted from 1) of config.txt.
void replaceLine(const fs::path& package, std::size_t number, const std::string& text)
{
    auto lines = linesOf(readFile(package / "config.txt"));
    // A number of 0 or past the last line throws instead of writing elsewhere.
    lines.at(number - 1) = text;
    std::string config;
    for (const auto& line : lines)
        config += line + "\r\n";
    // Writes the whole file anew with CR LF after each line; the lines not replaced keep their
    // numbers.
    writeFile(package / "config.txt", config);
}

TEST_F(ChecksumList, BuildWritesEachFilesDigestAfterTheTableAndTheUtf8Marker)
{
    const auto lines = linesOf(readFile(path("out/config.txt")));
    // Must stop the test on failure, since the iterator 16 lines in would be invalid for a shorter
    // file.
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 16, lines.end()),
              (std::vector<std::string>{"#taviro-utf8", "#taviro-sha256-v1", DigestOfA, DigestOfAbc, DigestOfNothing,
                                        DigestOfAMillionA}));
}

TEST_F(ChecksumList, ListShowsTheDigests)
{
    const ToolResult result = runTool({"list", text("out")});
    EXPECT_EQ(result.status, 0) << result.err;
    // The heading pads "sha256" with 60 blanks: 6 + 60 = 66, the 64 digits of a digest and the two
    // blanks before the name. The last two files share offset 4 because the empty one takes no
    // data.
    EXPECT_EQ(linesOf(result.out),
              (std::vector<std::string>{"   size  offset  sha256" + std::string(60, ' ') + "name",
                                        "      1       0  " + std::string(DigestOfA) + "  'a.txt'",
                                        "      3       1  " + std::string(DigestOfAbc) + "  'abc.txt'",
                                        "      0       4  " + std::string(DigestOfNothing) + "  'empty.txt'",
                                        "1000000       4  " + std::string(DigestOfAMillionA) + "  'million.txt'",
                                        "4 files, 1000004 bytes of data"}));
}

struct Damage {
    // Also becomes the end of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::function<void(const fs::path& package)> apply;
    // Lines that the report must hold, whole; the last one is the verdict.
    std::vector<std::string> reportLines;
};

// GoogleTest finds this by the argument's type when it prints a parameter; without it, a failure
// would show the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class CheckWithList : public ChecksumList, public testing::WithParamInterface<Damage> {};

TEST_P(CheckWithList, ReportsWhatTheInstallerWouldMeet)
{
    GetParam().apply(path("out"));

    const ToolResult result = runTool({"check", text("out")});

    // Matches only the start of the verdict, so "cleanly." and "cleanly; heed the 1 warning
    // above." both expect status 0: warnings alone do not fail the check.
    const bool clean = GetParam().reportLines.back().rfind("The package would install cleanly", 0) == 0;
    EXPECT_EQ(result.status, clean ? 0 : 1) << result.out;
    const auto report = linesOf(result.out);
    // Other lines may stand in the report, but the count in the verdict still catches an
    // unexpected second problem.
    for (const auto& expected : GetParam().reportLines)
        EXPECT_NE(std::find(report.begin(), report.end(), expected), report.end())
            << "missing: " << expected << "\nin:\n"
            << result.out;
}

const std::string Differs =
    ": its bytes in installdat.dat differ from its SHA-256 in the checksum list; the installer would remove the file "
    "and stop there.";

const std::string NotTheMarker =
    " is not the checksum list's marker \"#taviro-sha256-v1\" (letter case and blanks count), so the installer does "
    "not recognise the list and installs the files without checking them. Write the marker exactly, or build the "
    "package again with mkpackage build.";

INSTANTIATE_TEST_SUITE_P(
    Packages, CheckWithList,
    testing::Values(
        Damage{"Clean",
               [](const fs::path&) {},
               {"checksum list: the files in installdat.dat match it.", "The package would install cleanly."}},
        Damage{"ByteFlippedInTheLastFile",
               [](const fs::path& package) { flipDataByte(package, 4 + 500000); },
               {"problem: config.txt line 15 (name of file 4): 'million.txt'" + Differs,
                "1 problem; the package would not install cleanly. Fix them and check again."}},
        Damage{"DigestOfTheSecondFileChanged",
               [](const fs::path& package) { replaceLine(package, 20, DigestOfA); },
               {"problem: config.txt line 11 (name of file 2): 'abc.txt'" + Differs,
                "1 problem; the package would not install cleanly. Fix them and check again."}},
        Damage{"DataCutShort",
               [](const fs::path& package) { fs::resize_file(package / "installdat.dat", 1000003); },
               {"problem: installdat.dat is 1 byte shorter than the sizes add up to; the installer would say that it "
                "is cut short when Start is pressed.",
                "1 problem; the package would not install cleanly. Fix them and check again."}},
        Damage{"UnknownVersion",
               [](const fs::path& package) { replaceLine(package, 18, "#taviro-sha256-v2"); },
               {"problem: config.txt line 18: its checksum list is of a version this installer does not know "
                "(\"#taviro-sha256-v2\"); the installer would say that config.txt is damaged when Start is pressed.",
                "1 problem; the package would not install cleanly. Fix them and check again."}},
        // Without the UTF-8 marker the package is 8-bit, and its list must follow the table itself.
        Damage{"Utf8MarkerBlanked",
               [](const fs::path& package) { replaceLine(package, 17, ""); },
               {"problem: config.txt line 18: its checksum list does not begin right after the table of 4 files; the "
                "installer would say that config.txt is damaged when Start is pressed.",
                "1 problem; the package would not install cleanly. Fix them and check again."}},
        Damage{"ListBeforeTheUtf8Marker",
               [](const fs::path& package) {
                   replaceLine(package, 17, "#taviro-sha256-v1");
                   replaceLine(package, 18, "#taviro-utf8");
               },
               {"problem: config.txt line 17: its checksum list holds 5 SHA-256s for 4 files; the installer would "
                "say that config.txt is damaged when Start is pressed.",
                "1 problem; the package would not install cleanly. Fix them and check again."}},
        // A marker typed carelessly leaves the list unread: the install goes on, unchecked.
        Damage{"MarkerInUpperCase",
               [](const fs::path& package) { replaceLine(package, 18, "#TAVIRO-SHA256-V1"); },
               {"warning: config.txt line 18: '#TAVIRO-SHA256-V1'" + NotTheMarker,
                "The package would install cleanly; heed the 1 warning above."}},
        Damage{"MarkerAfterABlank",
               [](const fs::path& package) { replaceLine(package, 18, " #taviro-sha256-v1"); },
               {"warning: config.txt line 18: ' #taviro-sha256-v1'" + NotTheMarker,
                "The package would install cleanly; heed the 1 warning above."}}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(ChecksumList, ExtractRemovesADamagedFileAndStopsThere)
{
    // Offset 2 is the second byte of abc.txt, which starts at 1, so a.txt before it stays whole.
    flipDataByte(path("out"), 2);
    const ToolResult result = runTool({"extract", text("out"), text("installed")});

    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("The file abc.txt of Demo is damaged"), std::string::npos) << result.err;
    // The file extracted before the damaged one stays, the damaged one is gone, and the two after
    // it were never written.
    EXPECT_EQ(snapshot(path("installed")), (std::map<std::string, std::string>{{"a.txt", "a"}}));
}

TEST_F(ChecksumList, ExtractRefusesACutOffDataFileBeforeWritingAnything)
{
    // One byte short of 1000004. Only million.txt lacks data, yet the length is checked before
    // even the complete files are extracted.
    fs::resize_file(path("out/installdat.dat"), 1000003);
    const ToolResult result = runTool({"extract", text("out"), text("installed")});

    EXPECT_EQ(result.status, 1);
    EXPECT_NE(
        result.err.find("installdat.dat of Demo is cut short: it holds 1000003 bytes, and its files take 1000004"),
        std::string::npos)
        << result.err;
    EXPECT_TRUE(snapshot(path("installed")).empty());
}

}  // namespace
}  // namespace mkpackage_test
