/*
 * Checks what becomes of the licence and welcome texts that a publisher gives to a build. One
 * table of encodings goes straight through mkpackage::carriedForm, which must give UTF-8 with CR
 * LF line ends; a second table goes through whole builds and pairs each bad text with its refusal.
 * The other tests compare the help with the limits, then follow accepted texts into installdat.dat
 * and out again through list and check, which need the package that a build has left in the out
 * folder.
 */
#include "PublisherTextFile.h"
#include "ToolFixture.h"
#include "package/PublisherTexts.h"

#include <gmock/gmock.h>

namespace mkpackage_test {
namespace {

struct Encoded {
    const char* name;
    // The UTF-16 rows give std::string an explicit length, because a string made from a bare
    // literal would stop at the first zero byte.
    std::string bytes;
    std::string carried;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Encoded.
// The table has no name generator: its cases are numbered, and this name tells them apart in a
// failure.
void PrintTo(const Encoded& encoded, std::ostream* out)
{
    *out << encoded.name;
}

class TextEncodings : public testing::TestWithParam<Encoded> {};

TEST_P(TextEncodings, BecomeUtf8WithCrLfLineEnds)
{
    EXPECT_EQ(mkpackage::carriedForm(GetParam().bytes), GetParam().carried);
}

// "Été" then "日本" then an emoji, on three lines, in each encoding and with each line end.
INSTANTIATE_TEST_SUITE_P(
    Table, TextEncodings,
    testing::Values(
        Encoded{"Utf8WithCrLf", "\xC3\x89t\xC3\xA9\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n\xF0\x9F\x98\x80",
                "\xC3\x89t\xC3\xA9\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n\xF0\x9F\x98\x80"},
        Encoded{"Utf8WithLf", "\xC3\x89t\xC3\xA9\n\xE6\x97\xA5\xE6\x9C\xAC\n\xF0\x9F\x98\x80",
                "\xC3\x89t\xC3\xA9\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n\xF0\x9F\x98\x80"},
        Encoded{"Utf8WithCr", "\xC3\x89t\xC3\xA9\r\xE6\x97\xA5\xE6\x9C\xAC\r\xF0\x9F\x98\x80",
                "\xC3\x89t\xC3\xA9\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n\xF0\x9F\x98\x80"},
        Encoded{"Utf8MixedEndsAndEmptyLines", "a\r\rb\n\nc\r\n", "a\r\n\r\nb\r\n\r\nc\r\n"},
        Encoded{"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBF\xC3\x89t\xC3\xA9\n", "\xC3\x89t\xC3\xA9\r\n"},
        Encoded{"Utf16LittleEndian",
                std::string("\xFF\xFE\xC9\x00t\x00\xE9\x00\n\x00\xE5\x65\x2C\x67\r\x00\x3D\xD8\x00\xDE", 20),
                "\xC3\x89t\xC3\xA9\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n\xF0\x9F\x98\x80"},
        Encoded{"Utf16BigEndian",
                std::string("\xFE\xFF\x00\xC9\x00t\x00\xE9\x00\r\x00\n\x65\xE5\x67\x2C\x00\n\xD8\x3D\xDE\x00", 22),
                "\xC3\x89t\xC3\xA9\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n\xF0\x9F\x98\x80"}));

struct BadText {
    const char* name;
    std::string bytes;
    std::string reason;
};

void PrintTo(const BadText& bad, std::ostream* out)
{
    *out << bad.name;
}

class BadTexts : public ToolTest, public testing::WithParamInterface<BadText> {};

// The refusal names the option, the file and why; an earlier package stays as it was.
TEST_P(BadTexts, AreRefusedNamingTheFile)
{
    addSource("readme.txt", "Read me.");
    writeFile(path("licence.txt"), GetParam().bytes);
    writeFile(path("out/config.txt"), "an earlier package");
    // The snapshot maps file names to contents, so comparing it again after the refusal catches a
    // changed, added or removed file.
    const auto before = snapshot(path("out"));

    const ToolResult result =
        buildPackage({"--name", "Demo Writer", "--folder", "DemoWriter", "--welcome", text("licence.txt")});

    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err,
                testing::HasSubstr("mkpackage: --welcome '" + text("licence.txt") + "': " + GetParam().reason));
    EXPECT_EQ(snapshot(path("out")), before);
}

// Byte positions count from 1 and include the byte order mark: in LoneSurrogateInUtf16 the mark
// takes bytes 1 and 2, "a" 3 and 4, so the surrogate starts at 5. The size limit applies to the
// carried form: 40,960 line feeds are below 65,536 bytes, but as CR LF they take 81,920.
// FarOverTheLimit is also one overlong line, yet its size is the reason expected. Literals are
// split where a following letter would be read as part of a hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, BadTexts,
    testing::Values(BadText{"NotUtf8", "caf\xE9 au lait", "it is not valid UTF-8 (byte 4)"},
                    BadText{"LoneSurrogateInUtf16",
                            std::string("\xFF\xFE"
                                        "a\x00\x00\xDC",
                                        6),
                            "it is not valid UTF-16 (a low surrogate without its pair at byte 5)"},
                    BadText{"OddUtf16", std::string("\xFE\xFF\x00", 3), "it is not valid UTF-16"},
                    BadText{"Nul", std::string("a\0b", 3), "it holds a NUL character"},
                    BadText{"Control", "a\x1b[1mb", "it holds a control character (U+001B)"},
                    BadText{"C1Control",
                            "a\xC2\x85"
                            "b",
                            "it holds a control character (U+0085)"},
                    BadText{"LongLine", std::string(20000, 'x'), "it has a line of more than 1000 characters"},
                    BadText{"LineJustOverTheLongest", std::string(999, 'x') + "\xC3\xA9\xC3\xA9",
                            "it has a line of more than 1000 characters"},
                    BadText{"OverTheLimit", std::string(40 * 1024, '\n'),
                            "it takes 81920 bytes as UTF-8, more than the 65536"},
                    BadText{"FarOverTheLimit", std::string(3 * 1024 * 1024, 'x'), "it is larger than the 65536"},
                    BadText{"Empty", "", "it is empty"}));

// The publisher learns the texts' limits before a build refuses a text for them.
TEST(PublisherTextHelp, BuildSaysTheTextsLimits)
{
    // The expected phrases are built from the package's own constants, so a limit that changes
    // without the help fails here.
    const std::string help = runTool({"build", "--help"}).out;
    EXPECT_THAT(help, testing::HasSubstr("at most " + std::to_string(package::CarriedTextLimit / 1024) + " KiB as UTF-8"));
    EXPECT_THAT(help, testing::HasSubstr("lines of at most " + std::to_string(package::LongestTextLine) + " characters"));
}

TEST_F(ToolTest, TheTextsFollowTheFilesAndCheckAndListShowTheirSizes)
{
    addSource("readme.txt", "Read me.");
    writeFile(path("licence.txt"), "Terms\nMore terms\n");
    writeFile(path("welcome.txt"), "Hello");

    ASSERT_EQ(buildPackage({"--name", "Demo Writer", "--folder", "DemoWriter", "--license", text("licence.txt"),
                            "--welcome", text("welcome.txt")})
                  .status,
              0);

    // Nothing separates the files from the texts, so only the recorded sizes tell where each
    // begins. The licence grows from 17 to 19 bytes because both line feeds become CR LF; "Hello"
    // has no line end and gets none.
    EXPECT_EQ(readFile(path("out/installdat.dat")), "Read me.Terms\r\nMore terms\r\nHello");
    const std::string shown = "\nlicence:   19 bytes of UTF-8, after the files in installdat.dat\n"
                              "welcome:   5 bytes of UTF-8, after the files in installdat.dat\n";
    const ToolResult listed = runTool({"list", text("out")});
    EXPECT_EQ(listed.status, 0);
    EXPECT_THAT(listed.out, testing::HasSubstr(shown));
    const ToolResult checked = runTool({"check", text("out")});
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_THAT(checked.out, testing::HasSubstr(shown));
    EXPECT_THAT(checked.out, testing::HasSubstr("as the sizes and the carried texts add up to"));
}

TEST_F(ToolTest, CheckFindsATextChangedAfterTheBuild)
{
    addSource("readme.txt", "Read me.");
    writeFile(path("licence.txt"), "Terms");
    ASSERT_EQ(
        buildPackage({"--name", "Demo Writer", "--folder", "DemoWriter", "--license", text("licence.txt")}).status, 0);
    // The damaged data has the same 13 bytes in length as the good data, so the sizes still add up
    // and only the checksum can show the change.
    writeFile(path("out/installdat.dat"), "Read me.Tarms");

    const ToolResult checked = runTool({"check", text("out")});

    EXPECT_EQ(checked.status, 1);
    EXPECT_THAT(checked.out, testing::HasSubstr("The licence text of Demo Writer is damaged: its bytes in "
                                                "installdat.dat do not match its SHA-256"));
}

}  // namespace
}  // namespace mkpackage_test
